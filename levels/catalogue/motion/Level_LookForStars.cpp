/*
 * Tests for a shake each frame until one is hard enough, then changes the pictures and answers
 * once.
 */
#include "levels/catalogue/motion/Level_LookForStars.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_LookForStars::OnFrame() {
  BaseLevel::OnFrame();
  if (!shaken_) CheckShakeTrigger();
}

void Level_LookForStars::CheckShakeTrigger() {
  // The threshold applies to the squared length, so 12 means about 3.5 g.
  if (!motion::ShakeTest(kShakeThreshold)) return;
  shaken_ = true;
  for (auto& cow : Cows)
    if (cow && sprCows.size() > 1) cow->sprite = sprCows[1];
  for (auto& star : Stars)
    if (star) star->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_LookForStars, BaseLevel, TV_FIELDS(Cows, sprCows, Stars));
