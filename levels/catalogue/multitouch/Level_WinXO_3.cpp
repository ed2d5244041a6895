/*
 * Hides both noughts at the start and shows them from OnAllHeld; either reference may be empty and
 * is then skipped.
 */
#include "levels/catalogue/multitouch/Level_WinXO_3.h"

#include "engine/core/TypeRegistry.h"

void Level_WinXO_3::OnFirstFrame() {
  HoldCountLevel::OnFirstFrame();
  if (objO1) objO1->SetActive(false);
  if (objO2) objO2->SetActive(false);
}

void Level_WinXO_3::OnAllHeld() {
  if (objO1) objO1->SetActive(true);
  if (objO2) objO2->SetActive(true);
}

TOLVARY_COMPONENT(Level_WinXO_3, HoldCountLevel, TV_FIELDS(objO1, objO2));
