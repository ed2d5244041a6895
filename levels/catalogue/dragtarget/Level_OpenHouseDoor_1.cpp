#include "levels/catalogue/dragtarget/Level_OpenHouseDoor_1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_OpenHouseDoor_1::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !dragUI1 || !tfCheckLock || !dragUI1->isCanActive) return;
  tv::Transform* key = dragUI1->transform();
  if (drag::Dist(key, tfCheckLock.get()) > kReach) return;
  isDone = true;
  key->SetPosition(tfCheckLock->position());
  dragUI1->SetActiveDrag(false);
  RightAnswer();
  tv::Timers::After(this, kOpenDelay, [this] {
    if (Leaving()) return;
    if (viewDoor && !spDoorOpen.empty()) viewDoor->sprite = spDoorOpen;
    if (dragUI1) dragUI1->gameObject()->SetActive(false);
  });
}

TOLVARY_COMPONENT(Level_OpenHouseDoor_1, BaseLevel,
    TV_FIELDS(dragUI1, tfCheckLock, viewDoor, spDoorOpen));
