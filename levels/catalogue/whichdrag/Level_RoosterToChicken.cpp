/*
 * The sun starts undraggable and GachOutHanlde frees it once the brick is out of place. OnFrame
 * then waits for the sun to reach the height of checkSun.
 */
#include "levels/catalogue/whichdrag/Level_RoosterToChicken.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_RoosterToChicken::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (sun) sun->isCanActive = false;
}

void Level_RoosterToChicken::GachOutHanlde() {
  if (isGachOut || !gach || !checkGachOut) return;
  // At kOut (0.15) or nearer the brick still blocks the sun; 0.16 frees it.
  if (drag::Dist(gach->transform(), checkGachOut.get()) <= kOut) return;
  isGachOut = true;
  if (sun) sun->isCanActive = true;
}

void Level_RoosterToChicken::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !sun || !checkSun) return;
  // Only height matters here; the sun may be anywhere sideways.
  if (sun->transform()->position().y < checkSun->position().y) return;
  isEnd = true;
  RightAnswer();
  if (chickenIdle) chickenIdle->SetActive(false);
  if (chickenWakeUp) chickenWakeUp->SetActive(true);
}

TOLVARY_COMPONENT(Level_RoosterToChicken, BaseLevel,
    TV_FIELDS(gach, checkGachOut, sun, checkSun, chickenIdle, chickenWakeUp, isGachOut, isEnd)
    TV_METHODS(GachOutHanlde));
