#include "levels/catalogue/tap/Level_ClickNumbersToSum.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/tap/TapCommon.h"

tv::Button* Level_ClickNumbersToSum::ButtonOf(int index) const {
  const tv::Ref<tv::Button>* all[] = {&num2, &num7, &num8, &num6, &num3};
  return all[index]->get();
}

void Level_ClickNumbersToSum::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::LocalizeDigits(gameObject());
  *resultAnswer = 10;
  ResetCounts();
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i) {
    const int v = kValues[i];
    tap::Wire(ButtonOf(i), [this, v] { OnClickNumber(v); });
  }
}

void Level_ClickNumbersToSum::ResetCounts() {
  // The tap count and the running sum start over with the labels, or the next three taps
  // could never make a sum again.
  *countClick = 0;
  *resultClick = 0;
  counts->fill(0);
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i)
    if (tv::Button* b = ButtonOf(i))
      if (auto* t = b->gameObject()->GetComponentInChildren<tv::Text>(true)) t->SetText("");
}

void Level_ClickNumbersToSum::OnClickNumber(int value) {
  if (IsSolved()) return;
  int index = -1;
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i)
    if (kValues[i] == value) index = i;
  if (index < 0) return;
  ++*countClick;
  *resultClick += value;
  ++(*counts)[index];
  if (tv::Button* b = ButtonOf(index))
    tap::Show(b->gameObject()->GetComponentInChildren<tv::Text>(true), "x" + std::to_string((*counts)[index]));
  if (*countClick < kTaps) return;
  if (*resultClick == *resultAnswer) {
    RightAnswer();
  } else {
    WrongAnswer();
    ResetCounts();
  }
}

TOLVARY_COMPONENT(Level_ClickNumbersToSum, BaseLevel,
    TV_FIELDS(num2, num7, num8, num6, num3)
    TV_METHODS(OnClickNumber));
