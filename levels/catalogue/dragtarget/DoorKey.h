// The key dropped on a keyhole, shared by the door levels: within reach of the keyhole it snaps
// in and stops dragging, the answer is right, and a moment later the door opens and the key is
// gone (the key turned).
#pragma once
#include "engine/core/Scheduler.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

namespace dragtarget {

// True (and the door opening) when the key is in the keyhole; false while it is still away.
template <class Level>
bool TryKeyInLock(Level* level, float reach, float openDelay) {
  if (!level->dragUI1 || !level->tfCheckLock || !level->dragUI1->isCanActive) return false;
  tv::Transform* key = level->dragUI1->transform();
  if (drag::Dist(key, level->tfCheckLock.get()) > reach) return false;
  key->SetPosition(level->tfCheckLock->position());
  level->dragUI1->SetActiveDrag(false);
  level->RightAnswer();
  tv::Timers::After(level, openDelay, [level] {
    if (!level->gameObject() || level->gameObject()->IsDestroying()) return;
    if (level->viewDoor && !level->spDoorOpen.empty()) level->viewDoor->sprite = level->spDoorOpen;
    if (level->dragUI1) level->dragUI1->gameObject()->SetActive(false);
  });
  return true;
}

}  // namespace dragtarget
