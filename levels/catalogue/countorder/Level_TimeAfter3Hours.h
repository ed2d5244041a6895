// "What time will it be three hours from now?": the clock says ten past seven in the morning,
// so the answer is 10:10, typed as hours and minutes. Both fields must hold a whole number;
// 22:10 is an afternoon too far.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/framework/BaseLevel.h"

class Level_TimeAfter3Hours : public BaseLevel {
 public:
  static constexpr int kHours = 10;
  static constexpr int kMinutes = 10;

  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField_Hours, inputField_Minute;
  tv::Ref<tv::GameObject> showOnRight, hideOnRight;  // the hour hand three hours on, and now

  void OnFirstFrame() override;
  void RightAnswer() override;
  void CheckAnswer();
};
