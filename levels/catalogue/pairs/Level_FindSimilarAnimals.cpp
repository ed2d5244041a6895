/*
 * Runs a pairing board against a countdown. A tile's CheckButton hands its index and id to
 * Onclick, which starts the clock and lets pairs::Answer judge the tap, while OnFrame takes off
 * the frame time. A mismatch and a timeout both end in WrongAnswer, which sets failed_ and so
 * stops taps and ticks until the reload.
 */
#include "levels/catalogue/pairs/Level_FindSimilarAnimals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/Helper.h"

void Level_FindSimilarAnimals::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *board_ = {};
  *time_ = kSeconds;
  *started_ = *failed_ = false;
  ShowTime();
}

// Rounding to the nearest second means 29.6 reads "30", and 0.4 already reads "00" though the
// clock still runs.
void Level_FindSimilarAnimals::ShowTime() {
  // The seconds left, rounded, with at least two digits ("30", "09").
  const long shown = std::max(0L, std::lround(*time_));
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02ld", shown);
  tap::Show(txtTimeReset.get(), buf);
}

void Level_FindSimilarAnimals::OnFrame() {
  BaseLevel::OnFrame();
  if (!*started_ || *failed_ || IsSolved()) return;
  *time_ -= tv::Time::deltaTime;
  if (*time_ <= 0) {
    *time_ = 0;
    ShowTime();
    WrongAnswer();
    return;
  }
  ShowTime();
}

void Level_FindSimilarAnimals::WrongAnswer() {
  pairs::Lose(*this, *failed_);
}

void Level_FindSimilarAnimals::Onclick(int index, int id) {
  if (*failed_ || IsSolved()) return;
  // An index outside lsAva must not start the clock; pairs::Answer drops the same tap.
  if (index >= 0 && index < static_cast<int>(lsAva.size())) *started_ = true;
  pairs::Answer(*this, *board_, lsAva, index, id);
}

void Level_FindSimilarAnimals_Button::CheckButton() {
  if (levelCurrent) levelCurrent->Onclick(index, id);
}

TOLVARY_COMPONENT(Level_FindSimilarAnimals, BaseLevel, TV_FIELDS(lsAva, txtTimeReset));
TOLVARY_COMPONENT(Level_FindSimilarAnimals_Button, void, TV_FIELDS(levelCurrent, index, id) TV_METHODS(CheckButton));
