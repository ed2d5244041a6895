/*
 * Polls the phone's orientation each frame until it is first turned over, then swaps the real bat
 * in for the first toy, once.
 */
#include "levels/catalogue/shake/Level_FindRealBat.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_FindRealBat::OnFrame() {
  BaseLevel::OnFrame();
  if (isFound || !motion::TurnedOver()) return;
  isFound = true;
  if (batReal) batReal->SetActive(true);
  if (!batsFake.empty() && batsFake[0]) batsFake[0]->SetActive(false);
}

TOLVARY_COMPONENT(Level_FindRealBat, BaseLevel,
    TV_FIELDS(batsFake, batReal) TV_METHODS(ChoiceWrong, ChoiceBatReal));
