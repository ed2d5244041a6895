// "What time is it?": the clock in the picture is broken. The answer is the time now, by the
// phone's own clock (as the player set it, not the game's tamper-proof one), in two fields:
// the hour 0 to 23 and the minute.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/framework/BaseLevel.h"

class Level_CurrentTime : public BaseLevel {
 public:
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField_Hours, inputField_Mins;
  // The broken clock's hands: on the win they jump to the time the player typed (the time now).
  tv::Ref<tv::GameObject> hourHand, minuteHand;
  // The crack across the glass, gone once the time is told.
  tv::Ref<tv::GameObject> hideOnRight;

  void OnFirstFrame() override;
  void RightAnswer() override;
  void CheckAnswer();

 private:
  tv::RuntimeOnly<int> hour_, minute_;
};
