/*
 * Two counts run side by side: the real taps, which alone decide the answer, and the shown number,
 * which leaves out one tap drawn at random. A wrong check clears both and draws a new tap to skip.
 */
#include "levels/catalogue/tap/Level_ClickButton10Times.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

// The upper bound is excluded, so the draw is 6, 7, 8 or 9 and always falls within the ten taps.
int Level_ClickButton10Times::DrawSkippedTap() { return tv::Random::Range(6, 10); }

void Level_ClickButton10Times::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *maxShowText = DrawSkippedTap();
  tap::Wire(theButton.get(), [this] { OnClick(); });
  tap::LocalizeDigits(gameObject());  // "x0" in the player's digits from the start
}

void Level_ClickButton10Times::OnClick() {
  if (*isEnd) return;
  ++*countCLick;
  // With 7 drawn, the sixth and seventh taps both read "x6", the eighth reads "x7" and the tenth
  // "x9".
  if (*countCLick != *maxShowText) ++*numShow;
  tap::Show(theText.get(), "x" + std::to_string(*numShow));
}

void Level_ClickButton10Times::CheckAnswer() {
  if (*isEnd) return;
  // Exactly ten: an eleventh tap, which reads "x10", makes the check wrong.
  if (*countCLick == kTaps) RightAnswer();
  else WrongAnswer();
}

void Level_ClickButton10Times::RightAnswer() {
  *isEnd = true;
  // The solved picture owns up: the counter shows the ten real taps, in green.
  if (tv::Text* t = theText.get()) {
    tap::Show(t, "x" + std::to_string(*countCLick));
    t->color = kSolvedColor;
  }
  BaseLevel::RightAnswer();
}

void Level_ClickButton10Times::WrongAnswer() {
  if (IsSolved()) return;
  *countCLick = 0;
  *numShow = 0;
  *maxShowText = DrawSkippedTap();
  // The counter stays blank until the next tap, which shows "x1".
  tap::Show(theText.get(), "");
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_ClickButton10Times, BaseLevel,
    TV_FIELDS(theButton, theText)
    TV_METHODS(OnClick, CheckAnswer));
