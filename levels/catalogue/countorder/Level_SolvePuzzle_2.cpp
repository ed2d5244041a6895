/*
 * Keeps one flag per tile; a tap flips its flag, redraws that tile and compares all nine with the
 * target.
 */
#include "levels/catalogue/countorder/Level_SolvePuzzle_2.h"

#include "engine/core/TypeRegistry.h"

void Level_SolvePuzzle_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isOn->fill(false);
  for (int i = 0; i < kCells; ++i) Show(i);
}

void Level_SolvePuzzle_2::Show(int i) {
  // A missing or unset image only skips the drawing; its flag still counts.
  if (i < static_cast<int>(images.size()) && images[i]) images[i]->sprite = (*isOn)[i] ? on : off;
}

void Level_SolvePuzzle_2::OnClick(int i) {
  if (i < 0 || i >= kCells || IsSolved()) return;
  (*isOn)[i] = !(*isOn)[i];
  Show(i);
  if (*isOn == kTarget) RightAnswer();
}

TOLVARY_COMPONENT(Level_SolvePuzzle_2, BaseLevel, TV_FIELDS(images, on, off) TV_METHODS(OnClick));
