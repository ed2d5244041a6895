/*
 * Both buttons drive one counter, started at zero and redrawn after each change; one adds a single
 * tap and the other jumps to kGoal, and either can solve the level.
 */
#include "levels/catalogue/tap/Level_Click50000Times.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_Click50000Times::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::LocalizeDigits(gameObject());
  *numClick = 0;
  ShowCount();
}

// The count is written like the goal under it ("12,345 / 50,000").
void Level_Click50000Times::ShowCount() { tap::Show(numTxt.get(), tap::Grouped(*numClick)); }

void Level_Click50000Times::Click_Add_1() {
  ++*numClick;
  ShowCount();
  // The same as reaching kGoal: 49,999 is not enough, 50,000 is.
  if (*numClick > kGoal - 1) RightAnswer();
}

void Level_Click50000Times::Click_Add_50000() {
  *numClick = kGoal;
  ShowCount();
  RightAnswer();
}

TOLVARY_COMPONENT(Level_Click50000Times, BaseLevel,
    TV_FIELDS(numTxt)
    TV_METHODS(Click_Add_1, Click_Add_50000));
