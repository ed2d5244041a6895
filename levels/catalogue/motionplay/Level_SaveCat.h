// "Save the cat from its nightmare": a shake of the phone wakes it up. Tapping the cat or
// its bad dream is wrong.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_SaveCat : public BaseLevel {
 public:
  static constexpr float kShakeThreshold = 12.f;

  tv::Ref<tv::Button> catSleep;
  tv::Ref<tv::Button> nightMare;
  tv::Ref<tv::GameObject> catWakeUp;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;

 private:
  void CheckShakeTrigger();

  bool isShake = false;
  bool isEnd = false;
};
