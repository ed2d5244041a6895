// "Wake the princess": she sleeps on in the dark room. Both curtains drawn back let the
// morning in and she gets up; so does the clock, turned forward by swiping round from its long
// hand. The prince, the speaker, the water and the rock are decoys.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/questionword/ClockSwipe.h"
#include "levels/framework/BaseLevel.h"

class Level_WakePrincess_1 : public BaseLevel {
 public:
  static constexpr float kHandStep = 0.3f;   // degrees the short hand goes on each swipe step
  static constexpr float kMorning = 70.f;    // the short hand's z at or under which she wakes

  tv::Ref<tv::Button> theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theWater, theRock;
  tv::Ref<tv::GameObject> thePrincess_Getup;
  tv::Ref<tv::Transform> center, AA, kimDai, kimNgan;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDrag(bool isLeft) { (void)isLeft; isOnDrag = true; }
  void OnEndDrag(bool isLeft);
  void TouchKimDai() { clock_.Grab(); }

  int OpenCurtains() const { return countSwipe; }

 private:
  void WakeUp();

  qw::ClockSwipe clock_;
  qw::Curtains curtains_;
  int countSwipe = 0;
  bool isOnDrag = false, clockDone_ = false;
};
