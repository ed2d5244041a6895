// "Wake the princess" at night: opening the curtains shows only the dark. Turned forward by a
// swipe round from its long hand, the clock brings the morning: the night lifts, the curtains
// fly open, the sun rises in the window and she gets up.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/questionword/ClockSwipe.h"
#include "levels/framework/BaseLevel.h"

class Level_WakePrincess_2 : public BaseLevel {
 public:
  static constexpr float kHandStep = 1.3f;  // degrees the short hand goes on each swipe step
  static constexpr float kMorning = 120.f;  // the short hand's z at or under which it is morning
  static constexpr float kCurtainOpenX = 433.f, kCurtainSeconds = 0.5f;
  static constexpr float kSunY = 100.f, kSunSeconds = 0.45f;
  static constexpr float kGetUpDelay = 0.2f;

  tv::Ref<tv::Button> theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theRock;
  tv::Ref<tv::GameObject> thePrincess_Getup, nightObj;
  tv::Ref<tv::Transform> center, kimDai, kimNgan, sunObj;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDrag(bool isLeft) { (void)isLeft; isOnDrag = true; }
  void OnEndDrag(bool isLeft);
  void TouchKimDai() { clock_.Grab(); }

  int OpenCurtains() const { return countSwipe; }
  bool Morning() const { return isRight; }

 private:
  void CheckAnswer();

  qw::ClockSwipe clock_;
  qw::Curtains curtains_;
  int countSwipe = 0;
  bool isOnDrag = false, isRight = false;
};
