// A beam scale with two pans and animal weights. This one only counts as balanced when
// both pans are empty (equal loads still lean to the right).
//
// The pans hang on strings from the beam and move with it when it tilts; what lies on a pan
// sits side by side on it (narrowed to fit when the pan is full) and rides along. A weight let
// go past the edge of the picture comes back inside it.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/WeightObject.h"

class Level_BalanceTheScale_1 : public BaseLevel {
 public:
  static constexpr float kTiltDegrees = 5.0f;  // 0.0872665 rad
  static constexpr float kTiltSeconds = 0.25f;
  static constexpr float kHangAlong = 320.f;  // canvas units from the beam's middle to each string
  static constexpr float kHangBelow = 250.f;  // from the beam down to a pan's middle
  static constexpr float kRimUp = 32.f;       // a pan's rim above its middle (where the strings end)
  static constexpr float kRimHalf = 138.f;    // half the rim's width
  static constexpr float kSitUp = 25.f;       // where a weight's bottom rests, above the pan's middle
  static constexpr float kGap = 8.f;          // between weights side by side

  tv::Ref<tv::Transform> theBox1;  // left pan area (shares its parent with the weights)
  tv::Ref<tv::Transform> theBox2;  // right pan area
  tv::Ref<tv::Transform> Can;      // the beam
  std::vector<tv::Ref<WeightObject>> arrTransform;
  // The pictures: the two pans and their strings (left pan's two, then the right pan's), all
  // optional. Weights stay inside the base's playArea.
  tv::Ref<tv::Transform> panLeft, panRight;
  std::vector<tv::Ref<tv::Transform>> strings;

  void OnFirstFrame() override;
  void OnFrame() override;
  void BeginDrag(tv::Transform* tran);
  void EndDrag(tv::Transform* tran);
  void CheckAnswer();

  bool InPan1(tv::Vec3 local) const { return Inside(pan1_, local); }
  bool InPan2(tv::Vec3 local) const { return Inside(pan2_, local); }

 protected:
  // The answer rule, given whether anything lies in a pan and the two sums.
  virtual void Judge(bool anyInPan, float sum1, float sum2);
  void Tilt(float degrees);

 private:
  struct Area { float x0 = 0, x1 = 0, y0 = 0, y1 = 0; };
  static Area AreaOf(const tv::Transform* t);
  static bool Inside(const Area& a, tv::Vec3 p) { return p.x > a.x0 && p.x < a.x1 && p.y > a.y0 && p.y < a.y1; }
  // Where the pan on side `side` (-1 left, +1 right) hangs now, in the weights' parent's space.
  tv::Vec3 HangPoint(int side) const;
  void Hang();
  void TakeOff(tv::Transform* t);
  void Lay(std::vector<tv::Ref<tv::Transform>>& load, tv::Vec3 panMiddle);

  Area pan1_, pan2_;
  tv::Ref<tv::Transform> dragging_;
  std::vector<tv::Ref<tv::Transform>> load1_, load2_;  // on each pan, in the order put there
};
