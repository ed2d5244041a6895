/*
 * Runs a whole-number counter that opens at 0: the step handlers change answer and redraw it, and
 * OK compares it with the target. ChooseAnswer sets that target during OnFirstFrame, and a win
 * also writes it into the picture.
 */
#include "levels/catalogue/counter/CounterLevel.h"

#include <string>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace counter {
void ShowNumber(tv::Text* label, int number) { tap::Show(label, std::to_string(number)); }

void Reveal(CounterLabel* label, int number) {
  if (!label) return;
  std::string text = label->text;
  // Only the last question mark is replaced: with 5, "2 + 3 = ?" becomes "2 + 3 = 5". A label
  // without one is left as it is, with no pop.
  const size_t at = text.rfind('?');
  if (at == std::string::npos) return;
  label->SetText(text.replace(at, 1, std::to_string(number)));
  tv::Tweens::PunchScale(label->transform(), {0.2f, 0.2f, 0}, 0.35f, 6, 0.5f);
}
}  // namespace counter

void CounterLevel::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(btOK.get(), [this] { OnClickOK(); });
  tap::Wire(btNext.get(), [this] { OnClickNext(); });
  tap::Wire(btPre.get(), [this] { OnClickPrevious(); });
  ChooseAnswer();
  answer = 0;
  ShowAnswer();
}

void CounterLevel::UpdateText() {
  BaseLevel::UpdateText();
  ShowAnswer();  // the digits follow the language
}

void CounterLevel::RightAnswer() {
  // Solved is read before and after the base call, so only the call that really solves the level
  // reveals the number.
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (first && IsSolved()) counter::Reveal(txtReveal.get(), resultAnswer);
}

void CounterLevel::ShowAnswer() { counter::ShowNumber(txtNumber.get(), answer); }

void CounterLevel::OnClickNext() {
  ++answer;
  ShowAnswer();
}

void CounterLevel::OnClickPrevious() {
  if (answer > 0) --answer;
  ShowAnswer();
}

void CounterLevel::OnClickOK() {
  if (answer == resultAnswer && CounterAccepted()) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(CounterLevel, BaseLevel, TV_FIELDS(btOK, btNext, btPre, txtNumber, txtReveal)
    TV_METHODS(OnClickNext, OnClickPrevious, OnClickOK));
