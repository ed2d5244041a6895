/*
 * Wins once the child comes within kReach of the house, hiding the child and showing the end
 * picture.
 */
#include "levels/catalogue/ontarget/Level_GetOutOfDanger.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_GetOutOfDanger::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !childObj || !houseObj) return;
  if (drag::Dist(childObj.get(), houseObj.get()) > kReach) return;
  childObj->gameObject()->SetActive(false);
  if (objDone) objDone->SetActive(true);
  RightAnswer();
  isEnd = true;
}

void Level_GetOutOfDanger::WrongPlayer() {
  // Mistakes reported after the child is home no longer count.
  if (!isEnd) WrongAnswer();
}

TOLVARY_COMPONENT(Level_GetOutOfDanger, BaseLevel, TV_FIELDS(childObj, houseObj, objDone) TV_METHODS(WrongPlayer));
