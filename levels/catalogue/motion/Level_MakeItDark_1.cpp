/*
 * Adds up frame time during a hold, then dims the picture and answers once.
 */
#include "levels/catalogue/motion/Level_MakeItDark_1.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_MakeItDark_1::OnFrame() {
  BaseLevel::OnFrame();
  if (!isHolding || isEnd) return;
  // OnClickUp zeroes this, so short presses do not add up.
  time += tv::Time::deltaTime;
  if (time < kHoldSeconds) return;
  isEnd = true;
  if (bgHide) bgHide->color = tv::Color(0, 0, 0, 0.5f);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_MakeItDark_1, BaseLevel, TV_FIELDS(bgHide) TV_METHODS(OnClickDown, OnClickUp));
