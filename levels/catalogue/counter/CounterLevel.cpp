#include "levels/catalogue/counter/CounterLevel.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace counter {
void ShowNumber(tv::Text* label, int number) { tap::Show(label, std::to_string(number)); }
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

TOLVARY_COMPONENT(CounterLevel, BaseLevel, TV_FIELDS(btOK, btNext, btPre, txtNumber)
    TV_METHODS(OnClickNext, OnClickPrevious, OnClickOK));
