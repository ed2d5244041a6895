/*
 * Adds up the time the paw is held, then shows the unlocked phone and answers once.
 */
#include "levels/catalogue/motion/Level_OwnerOfPhone.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_OwnerOfPhone::OnFrame() {
  BaseLevel::OnFrame();
  if (!isHolding || isDone) return;
  // OnDogDown zeroes this, so each press starts from nothing.
  timeDown += tv::Time::deltaTime;
  if (timeDown < kHoldSeconds) return;
  isDone = true;
  if (imgSmartPhone) imgSmartPhone->sprite = spSmartPhone;
  RightAnswer();
}

TOLVARY_COMPONENT(Level_OwnerOfPhone, BaseLevel,
    TV_FIELDS(imgSmartPhone, spSmartPhone)
    TV_METHODS(OnDogDown, OnDogUp));
