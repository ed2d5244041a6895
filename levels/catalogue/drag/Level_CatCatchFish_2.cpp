#include "levels/catalogue/drag/Level_CatCatchFish_2.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_CatCatchFish_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragUI1) dragUI1->isCanActive = false;
}

void Level_CatCatchFish_2::OnTV() {
  if (isDone) return;
  if (dragUI1) dragUI1->SetActiveDragNew(true);
  if (imgTV) imgTV->sprite = spTV;
  if (imgPlayer) imgPlayer->sprite = spPlayer;
  isDone = true;
}

void Level_CatCatchFish_2::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone || !dragUI1 || !posEnd || !dragUI1->isCanActive) return;
  if (drag::Dist(dragUI1->transform(), posEnd.get()) <= kReach) {
    dragUI1->transform()->SetPosition(posEnd->position());
    RightAnswer();
    dragUI1->SetActiveDragNew(false);
  }
}


TOLVARY_COMPONENT(Level_CatCatchFish_2, BaseLevel,
    TV_FIELDS(posEnd, dragUI1, isDone, imgTV, spTV, imgPlayer, spPlayer)
    TV_METHODS(OnTV));
