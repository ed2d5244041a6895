#include "levels/catalogue/motion/Level_OwnerOfPhone.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_OwnerOfPhone::OnFrame() {
  BaseLevel::OnFrame();
  if (!isHolding || isDone) return;
  timeDown += tv::Time::deltaTime;
  if (timeDown < kHoldSeconds) return;
  isDone = true;
  if (imgSmartPhone) imgSmartPhone->sprite = spSmartPhone;
  RightAnswer();
}

TOLVARY_COMPONENT(Level_OwnerOfPhone, BaseLevel,
    .Field("imgSmartPhone", &Level_OwnerOfPhone::imgSmartPhone)
    .Field("spSmartPhone", &Level_OwnerOfPhone::spSmartPhone)
    .Method("OnDogDown", &Level_OwnerOfPhone::OnDogDown)
    .Method("OnDogUp", &Level_OwnerOfPhone::OnDogUp));
