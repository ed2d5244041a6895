#include "levels/catalogue/dragtarget/Level_OpenHouseDoor_3.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_OpenHouseDoor_3::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone1) {
    if (isEating_ || !dragUI2 || !dragUI2->isCanActive || !tfCheckEat || !sit || !tfCheckEnd) return;
    tv::Transform* bone = dragUI2->transform();
    if (drag::Dist(bone, tfCheckEat.get()) > kReach) return;
    isEating_ = true;
    bone->SetPosition(tfCheckEat->position());
    dragUI2->SetActiveDrag(false);
    bone->SetParent(tfCheckEat.get());  // the dog takes the bone along
    tv::Tweens::LocalMove(sit.get(), tfCheckEnd->localPosition(), kLeaveSeconds);
    tv::Tweens::Scale(sit.get(), kFarScale, kLeaveSeconds)->OnComplete([this] {
      if (objKey) objKey->SetActive(true);
      isDone1 = true;
    });
    return;
  }
  if (isDone2 || !dragUI1 || !dragUI1->isCanActive || !tfCheckLock) return;
  tv::Transform* key = dragUI1->transform();
  if (drag::Dist(key, tfCheckLock.get()) > kReach) return;
  isDone2 = true;
  key->SetPosition(tfCheckLock->position());
  dragUI1->SetActiveDrag(false);
  RightAnswer();
  tv::Timers::After(this, kOpenDelay, [this] {
    if (Leaving()) return;
    if (viewDoor && !spDoorOpen.empty()) viewDoor->sprite = spDoorOpen;
    if (dragUI1) dragUI1->gameObject()->SetActive(false);
  });
}

TOLVARY_COMPONENT(Level_OpenHouseDoor_3, BaseLevel,
    TV_FIELDS(dragUI2, tfCheckEat, sit, tfCheckEnd, objKey, dragUI1, tfCheckLock, viewDoor, spDoorOpen));
