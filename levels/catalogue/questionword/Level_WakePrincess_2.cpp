/*
 * Lets only the clock solve the level; opened curtains are counted but decide nothing. When the
 * short hand reaches morning, CheckAnswer starts a chain: curtains and sun move, the princess is
 * swapped for her risen figure, and RightAnswer follows after a short delay. isRight then shuts
 * out further clock steps and curtain handling.
 */
#include "levels/catalogue/questionword/Level_WakePrincess_2.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/Helper.h"

void Level_WakePrincess_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  curtains_.left.Reset(theCurtain_Left ? theCurtain_Left->transform() : nullptr);
  curtains_.right.Reset(theCurtain_Right ? theCurtain_Right->transform() : nullptr);
  countSwipe = 0;
}

void Level_WakePrincess_2::OnFrame() {
  BaseLevel::OnFrame();
  // The morning sends the curtains to 433, beyond the rail's end at 330, so clamping must stop or
  // it would pull them back.
  if (isOnDrag && !isRight) curtains_.Clamp();
  if (isRight) return;
  tv::Vec3 d, opposite;
  if (!clock_.Step(center.get(), &d, &opposite)) return;
  if (kimDai) Helper::LookAtToDirection(d, kimDai.get(), 500.f);
  const float z = qw::AdvanceShortHand(kimNgan.get(), kHandStep);
  if (kimNgan && z <= kMorning) {
    CheckAnswer();
    isRight = true;
  }
}

void Level_WakePrincess_2::OnEndDrag(bool isLeft) {
  isOnDrag = false;
  if (isRight) return;  // the morning opens them itself
  if (curtains_.EndDrag(isLeft)) ++countSwipe;
}

void Level_WakePrincess_2::CheckAnswer() {
  if (nightObj) nightObj->SetActive(false);
  // Drags go off before the tweens start, so a finger and a tween don't both move a curtain.
  curtains_.Lock();
  if (curtains_.left) tv::Tweens::LocalMoveX(curtains_.left.get(), -kCurtainOpenX, kCurtainSeconds);
  if (curtains_.right) tv::Tweens::LocalMoveX(curtains_.right.get(), kCurtainOpenX, kCurtainSeconds);
  if (!sunObj) return;
  // The answer hangs on this tween's end, and Leaving is tested again after each wait.
  tv::Tweens::LocalMoveY(sunObj.get(), kSunY, kSunSeconds)->OnComplete([this] {
    if (Leaving()) return;
    if (thePrincess) thePrincess->gameObject()->SetActive(false);
    if (thePrincess_Getup) thePrincess_Getup->SetActive(true);
    tv::Timers::After(this, kGetUpDelay, [this] {
      if (!Leaving()) RightAnswer();
    });
  });
}

TOLVARY_COMPONENT(Level_WakePrincess_2, BaseLevel,
    TV_FIELDS(theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theRock, thePrincess_Getup,
        nightObj, center, kimDai, kimNgan, sunObj)
    TV_METHODS(OnDrag, OnEndDrag, TouchKimDai));
