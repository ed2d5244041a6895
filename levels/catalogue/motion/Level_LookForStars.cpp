#include "levels/catalogue/motion/Level_LookForStars.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_LookForStars::OnFrame() {
  BaseLevel::OnFrame();
  if (!shaken_) CheckShakeTrigger();
}

void Level_LookForStars::CheckShakeTrigger() {
  if (!motion::ShakeTest(kShakeThreshold)) return;
  shaken_ = true;
  for (auto& cow : Cows)
    if (cow && sprCows.size() > 1) cow->sprite = sprCows[1];
  for (auto& star : Stars)
    if (star) star->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_LookForStars, BaseLevel,
    .Field("Cows", &Level_LookForStars::Cows)
    .Field("sprCows", &Level_LookForStars::sprCows)
    .Field("Stars", &Level_LookForStars::Stars));
