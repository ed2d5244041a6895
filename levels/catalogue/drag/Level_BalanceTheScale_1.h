// A beam scale with two pans and animal weights. This one only counts as balanced when
// both pans are empty (equal loads still lean to the right).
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

  tv::Ref<tv::Transform> theBox1;  // left pan area (shares its parent with the weights)
  tv::Ref<tv::Transform> theBox2;  // right pan area
  tv::Ref<tv::Transform> Can;      // the beam
  std::vector<tv::Ref<WeightObject>> arrTransform;

  void OnFirstFrame() override;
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

  Area pan1_, pan2_;
  tv::Ref<tv::Transform> dragging_;
};
