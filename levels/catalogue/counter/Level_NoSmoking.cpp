/*
 * Counts presses of checkBtn, steps the cigarette's picture along with them and wins at the third,
 * while the other buttons go straight to WrongAnswer.
 */
#include "levels/catalogue/counter/Level_NoSmoking.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_NoSmoking::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {no1.get(), no2.get(), no3.get()}) tap::Wire(b, [this] { WrongAnswer(); });
  tap::Wire(checkBtn.get(), [this] { CheckAnswer(); });
  *resultAnswer = 3;
}

void Level_NoSmoking::CheckAnswer() {
  ++*numberClick;
  if (cigarette && !clicks.empty()) {
    const size_t at = std::min(static_cast<size_t>(*numberClick), clicks.size() - 1);
    // Once the last picture is reached it no longer changes, so further presses give no punch.
    if (cigarette->sprite != clicks[at]) {
      cigarette->sprite = clicks[at];
      tv::Tweens::Kill(cigarette->transform(), true);
      tv::Tweens::PunchScale(cigarette->transform(), {0.08f, 0.08f, 0}, 0.25f, 6, 0.5f);
    }
  }
  // Stands outside the picture block, so the level can be won without a cigarette image or
  // pictures.
  if (*numberClick >= *resultAnswer) RightAnswer();
}

TOLVARY_COMPONENT(Level_NoSmoking, BaseLevel, TV_FIELDS(no1, no2, no3, checkBtn, cigarette, clicks)
    TV_METHODS(CheckAnswer));
