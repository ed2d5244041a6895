/*
 * OnFrame polls the distance between glass and fly, so the glass catches while still being
 * dragged; isDone makes the catch happen once, and no answer is given here.
 */
#include "levels/catalogue/uncover/Level_FindFly.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_FindFly::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !dragGlass || !tfCheckDone) return;
  if (drag::Dist(dragGlass->transform(), tfCheckDone.get()) > kReach) return;
  dragGlass->SetActiveDrag(false);
  dragGlass->transform()->SetParent(tfCheckDone.get(), false);
  dragGlass->transform()->SetLocalPosition({0, 0, 0});
  isDone = true;
  if (objDone) objDone->SetActive(true);
}

TOLVARY_COMPONENT(Level_FindFly, BaseLevel, TV_FIELDS(dragGlass, tfCheckDone, objDone));
