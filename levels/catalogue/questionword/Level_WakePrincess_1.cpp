/*
 * Wakes the princess by either of two routes that meet in WakeUp: both curtains let go open, or
 * the short hand wound down to the morning angle. Each accepted swipe step advances that hand by a
 * fixed amount, however far the finger moved.
 */
#include "levels/catalogue/questionword/Level_WakePrincess_1.h"

#include "engine/core/TypeRegistry.h"
#include "levels/framework/Helper.h"

void Level_WakePrincess_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  curtains_.left.Reset(theCurtain_Left ? theCurtain_Left->transform() : nullptr);
  curtains_.right.Reset(theCurtain_Right ? theCurtain_Right->transform() : nullptr);
  countSwipe = 0;
}

void Level_WakePrincess_1::OnFrame() {
  BaseLevel::OnFrame();
  if (isOnDrag) curtains_.Clamp();
  tv::Vec3 d, opposite;
  if (!clock_.Step(center.get(), &d, &opposite)) return;
  if (AA) AA->SetPosition(opposite);
  if (kimDai) Helper::LookAtToDirection(d, kimDai.get(), 500.f);
  const float z = qw::AdvanceShortHand(kimNgan.get(), kHandStep);
  // AdvanceShortHand returns 0 for a missing hand, which would pass for morning, so kimNgan is
  // tested too. From 90 degrees, 67 steps of 0.3 reach the mark.
  if (!clockDone_ && kimNgan && z <= kMorning) {
    clockDone_ = true;
    WakeUp();
  }
}

void Level_WakePrincess_1::OnEndDrag(bool isLeft) {
  isOnDrag = false;
  if (IsSolved()) {
    curtains_.Clamp();
    return;
  }
  if (curtains_.EndDrag(isLeft)) ++countSwipe;
  if (countSwipe > 1) WakeUp();
}

void Level_WakePrincess_1::WakeUp() {
  if (IsSolved()) return;
  if (thePrincess) thePrincess->gameObject()->SetActive(false);
  if (thePrincess_Getup) thePrincess_Getup->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_WakePrincess_1, BaseLevel,
    TV_FIELDS(theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theWater, theRock,
        thePrincess_Getup, center, AA, kimDai, kimNgan)
    TV_METHODS(OnDrag, OnEndDrag, TouchKimDai));
