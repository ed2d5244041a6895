#include "levels/catalogue/drag/Level_CrowDrinkWater.h"

#include "engine/core/TypeRegistry.h"

void Level_CrowDrinkWater::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !tfPlayer || !tfCheckDone) return;
  if (drag::Dist(tfPlayer.get(), tfCheckDone.get()) <= kReach) {
    isDone = true;
    if (dragPlayer) dragPlayer->SetActiveDrag(false);
    RightAnswer();
  }
}

void Level_CrowDrinkWater::BeginDragWrong(tv::Transform* tran) { decoy_.Begin(tran); }

void Level_CrowDrinkWater::EndDragWrong(tv::Transform* tran) {
  if (isDone) return;
  if (decoy_.Moved(tran)) WrongAnswer();
  decoy_.recorded = false;
}

TOLVARY_COMPONENT(Level_CrowDrinkWater, BaseLevel,
    TV_FIELDS(tfPlayer, tfCheckDone, dragPlayer)
    TV_METHODS(BeginDragWrong, EndDragWrong));
