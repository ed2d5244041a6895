/*
 * Runs a countdown that solves the level when it reaches zero. StartLevel fills timeReset, hides
 * the start panel and sets isStart; OnFrame then takes off the frame time until isDone ends it.
 */
#include "levels/catalogue/tap/Level_DiffuseBomb_2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_DiffuseBomb_2::StartLevel() {
  BaseLevel::StartLevel();
  *timeReset = kCountdown;
  if (panelStart) panelStart->SetActive(false);
  *isStart = true;
  ShowTime();
}

void Level_DiffuseBomb_2::ShowTime() {
  // Rounding is to the nearest second, so 29.6 shows as 00:30, and 0.4 shows as 00:00 while the
  // clock still runs. The lower bound keeps a last frame that overshoots zero from showing a
  // negative time.
  const int seconds = std::max(0, static_cast<int>(std::lround(*timeReset)));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", 0, seconds);
  tap::Show(txtTime.get(), buf);
}

void Level_DiffuseBomb_2::OnFrame() {
  BaseLevel::OnFrame();
  if (!*isStart || *isDone) return;
  *timeReset -= tv::Time::deltaTime;
  ShowTime();
  if (*timeReset <= 0) {
    *isDone = true;
    if (txtTime) txtTime->color = {0.41f, 0.94f, 0.68f, 1};  // the clock goes green: defused
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_DiffuseBomb_2, BaseLevel, TV_FIELDS(txtTime, panelStart) TV_METHODS(PlayGame));
