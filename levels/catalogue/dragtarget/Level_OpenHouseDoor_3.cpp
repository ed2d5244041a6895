/*
 * Gets the dog out of the way with the bone, then hands the key and lock to the shared
 * TryKeyInLock. The key stage starts only when the dog's walk has ended.
 */
#include "levels/catalogue/dragtarget/Level_OpenHouseDoor_3.h"

#include "levels/catalogue/dragtarget/DoorKey.h"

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
    // isDone1 stays false for the whole second of the walk, so this flag keeps later frames from
    // starting the tweens again.
    isEating_ = true;
    bone->SetPosition(tfCheckEat->position());
    dragUI2->SetActiveDrag(false);
    bone->SetParent(tfCheckEat.get());  // the dog takes the bone along
    // A local target: the dog ends by the kennel only if both share a parent space.
    tv::Tweens::LocalMove(sit.get(), tfCheckEnd->localPosition(), kLeaveSeconds);
    tv::Tweens::Scale(sit.get(), kFarScale, kLeaveSeconds)->OnComplete([this] {
      if (objKey) objKey->SetActive(true);
      isDone1 = true;
    });
    return;
  }
  if (isDone2) return;
  isDone2 = dragtarget::TryKeyInLock(this, kReach, kOpenDelay);
}

TOLVARY_COMPONENT(Level_OpenHouseDoor_3, BaseLevel,
    TV_FIELDS(dragUI2, tfCheckEat, sit, tfCheckEnd, objKey, dragUI1, tfCheckLock, viewDoor, spDoorOpen));
