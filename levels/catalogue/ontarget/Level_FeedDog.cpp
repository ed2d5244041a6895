/*
 * Watches the bone each frame in two stages: first it must get clear of the leaves, then reach
 * posEnd, where it is snapped into place.
 */
#include "levels/catalogue/ontarget/Level_FeedDog.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_FeedDog::OnFrame() {
  BaseLevel::OnFrame();
  if (!dragUI1 || fed) return;
  tv::Transform* bone = dragUI1->transform();
  if (!isDone) {
    // One leaf nearer than 0.5 keeps the first stage waiting; a missing leaf counts as cleared.
    for (DragUI* leaf : {dragUI2.get(), dragUI3.get(), dragUI4.get()})
      if (leaf && drag::Dist(bone, leaf->transform()) < kClear) return;
    for (DragUI* leaf : {dragUI2.get(), dragUI3.get(), dragUI4.get()})
      if (leaf) leaf->SetActiveDrag(false);
    // Kept from now on, so passing near a leaf again does no harm.
    isDone = true;
  }
  if (!posEnd || !dragUI1->isCanActive || drag::Dist(bone, posEnd.get()) > kReach) return;
  fed = true;
  bone->SetPosition(posEnd->position());
  if (objDone) objDone->SetActive(true);
  RightAnswer();
  dragUI1->SetActiveDrag(false);
}

void Level_FeedDog::WrongAnswer() {
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_FeedDog, BaseLevel, TV_FIELDS(posEnd, dragUI1, dragUI2, dragUI3, dragUI4, objDone));
