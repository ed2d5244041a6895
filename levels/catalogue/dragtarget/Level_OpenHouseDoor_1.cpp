/*
 * Passes this level to the shared TryKeyInLock each frame, with its reach and opening delay, until
 * the call returns true.
 */
#include "levels/catalogue/dragtarget/Level_OpenHouseDoor_1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/dragtarget/DoorKey.h"

void Level_OpenHouseDoor_1::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone) return;
  isDone = dragtarget::TryKeyInLock(this, kReach, kOpenDelay);
}

TOLVARY_COMPONENT(Level_OpenHouseDoor_1, BaseLevel,
    TV_FIELDS(dragUI1, tfCheckLock, viewDoor, spDoorOpen));
