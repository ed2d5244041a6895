/*
 * Times a press and, once it has lasted four seconds, shows the bubble whose tap slides the two
 * images apart and solves the level. OnDogDown zeroes the timer that OnFrame advances, so several
 * short presses do not add up.
 */
#include "levels/catalogue/shake/Level_FriendForDog.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_FriendForDog::OnFrame() {
  BaseLevel::OnFrame();
  if (!isHolding || isCopied || !objCoppy || objCoppy->activeSelf()) return;
  timeDown += tv::Time::deltaTime;
  if (timeDown >= kHoldSeconds) objCoppy->SetActive(true);
}

void Level_FriendForDog::OnclickCoppy() {
  // One copy: a second tap while the twins walk apart would copy (and answer) again.
  if (isCopied || !imgDog1 || !imgDog2) return;
  isCopied = true;
  if (objCoppy) objCoppy->SetActive(false);
  imgDog2->SetEnabled(true);
  // Both slides last kMoveTime, so the answer hung on the second one comes when both dogs have
  // arrived.
  tv::Tweens::LocalMoveX(imgDog1->transform(), -kSideX, kMoveTime);
  tv::Tweens::LocalMoveX(imgDog2->transform(), kSideX, kMoveTime)->OnComplete([this] {
    if (Leaving()) return;
    if (imgDog1) imgDog1->sprite = spDog;
    if (imgDog2) imgDog2->sprite = spDog;
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_FriendForDog, BaseLevel,
    TV_FIELDS(imgDog1, imgDog2, spDog, objCoppy) TV_METHODS(OnDogDown, OnDogUp, OnclickCoppy));
