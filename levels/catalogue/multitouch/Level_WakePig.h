// A pig asleep beside a rock, an alarm clock and a banana. Tapping anything, the pig too, is
// wrong: hold a finger on the pig for three seconds (the bar fills) and it wakes up, cross.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; class Image; }

class Level_WakePig : public BaseLevel {
 public:
  tv::Ref<tv::Button> thePig, theRock, theClock, theBanana;
  tv::Ref<tv::GameObject> imgSleepy, imgAngry;
  tv::Ref<tv::Image> imgTimeLine;  // the hold's progress (a filled image)
  tv::SpriteName Pig_angry, Pig_sleepy;
  float timeNeedHold = 3;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;

  void OnPointDown();
  void OnPointUp();

  float timerHold() const { return *timerHold_; }

 private:
  tv::RuntimeOnly<bool> isHold, isEnd;
  tv::RuntimeOnly<float> timerHold_;
};
