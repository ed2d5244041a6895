// "Which bottle holds the soda?": four bottles alike; a shake of the phone makes the soda
// foam over, and then that bottle is the one to tap.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_FindSoda : public BaseLevel {
 public:
  tv::Ref<tv::Button> theBolt;  // the soda
  tv::Ref<tv::Button> theBolt_2, theBolt_3, theBolt_4;
  tv::Ref<tv::GameObject> bot;  // the foam, hidden until the shake

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  // The soda's tap: right once the phone has been shaken, wrong before.
  void CheckAnswer();

 private:
  bool isShaken = false;
  bool isEnd = false;
};
