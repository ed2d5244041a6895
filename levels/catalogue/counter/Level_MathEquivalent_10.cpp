/*
 * Keeps a counter in answerCurrent that may go below zero, but OK judges the text on the label
 * instead. Each step, clear and language change therefore has to end in ShowAnswer, which keeps
 * the two in line.
 */
#include "levels/catalogue/counter/Level_MathEquivalent_10.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/counter/CounterLevel.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_MathEquivalent_10::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(btOK.get(), [this] { OnClickOK(); });  // plus, minus and clear are wired in the template
  resultAnswer = kAnswer;
  answerCurrent = 0;
  ShowAnswer();
}

void Level_MathEquivalent_10::UpdateText() {
  BaseLevel::UpdateText();
  ShowAnswer();
}

void Level_MathEquivalent_10::RightAnswer() {
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  // The picture is filled in only by the call that turns the level from unsolved to solved.
  if (first && IsSolved()) counter::Reveal(txtReveal.get(), resultAnswer);
}

void Level_MathEquivalent_10::ShowAnswer() { counter::ShowNumber(txtAnswer.get(), answerCurrent); }

// The template and the registration below both use this spelling, so a rename has to cover them
// too.
void Level_MathEquivalent_10::NextAmswer() {
  ++answerCurrent;
  ShowAnswer();
}

void Level_MathEquivalent_10::BackAmswer() {
  --answerCurrent;
  ShowAnswer();
}

void Level_MathEquivalent_10::CheckClear() {
  answerCurrent = 0;
  ShowAnswer();
}

void Level_MathEquivalent_10::OnClickOK() {
  int shown = 0;
  // A missing label takes the same path as unreadable text: back to 0, then wrong.
  if (!txtAnswer || !ParseAnswer(txtAnswer->text, &shown)) {
    CheckClear();
    WrongAnswer();
    return;
  }
  if (shown == resultAnswer) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_MathEquivalent_10, BaseLevel, TV_FIELDS(btOK, txtAnswer, btNext, btPre, btClear, txtReveal)
    TV_METHODS(NextAmswer, BackAmswer, CheckClear, OnClickOK));
