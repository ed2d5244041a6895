// Four treats and the question: which can you not eat? Every treat is edible, ice pop too:
// rub the ice cream away with the finger and tap the bare stick that is left. Tapping or
// dragging a treat is wrong; the stick does nothing while ice cream is still on it.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_SomethingYouCantEat : public BaseLevel {
 public:
  static constexpr float kStep = 0.1f;         // world units the finger moves between rays
  static constexpr float kRubPerStep = 0.2f;   // seconds of rubbing per step
  static constexpr float kFadePerStep = 0.25f;
  static constexpr int kSteps = 4;             // the fourth step takes the last of it
  static constexpr const char* kCreamName = "Creem";

  tv::Ref<tv::Button> theChocolate, theApple, theBread, theIce;  // decoys
  tv::Ref<tv::Button> woodIce;                                   // the stick

  void OnFirstFrame() override;
  void OnFrame() override;
  void CheckAnswer();
  void BeginDragWrong(tv::Transform* tran);
  void EndDragWrong(tv::Transform* tran);

  bool IceOver() const { return isIceOver; }

 private:
  void Rubbed();
  tv::Image* iceImage_ = nullptr;
  tv::Vec3 pressPoint_, lastPoint_;
  float timer = 0;
  int steps = 0;
  bool isChoiceObj = false, isIceOver = false, isDone = false;
  bool rubbing_ = false;  // the finger down now has moved: a rub, not a tap
};
