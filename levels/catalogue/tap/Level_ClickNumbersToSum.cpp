/*
 * Collects three taps and checks whether their values add up to 10. OnClickNumber moves the tap
 * count, the running sum, the count per button and the list of tapped values forward together. The
 * third tap either writes out the sum and solves the level, or is wrong and clears all four
 * through ResetCounts for the next try.
 */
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
  tapped->clear();
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i)
    if (tv::Button* b = ButtonOf(i))
      if (auto* t = b->gameObject()->GetComponentInChildren<tv::Text>(true)) t->SetText("");
}

void Level_ClickNumbersToSum::OnClickNumber(int value) {
  if (IsSolved()) return;
  int index = -1;
  // The position found here serves both counts and ButtonOf, so those lists must keep the order of
  // kValues. A value outside the list is ignored and uses up no tap.
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i)
    if (kValues[i] == value) index = i;
  if (index < 0) return;
  ++*countClick;
  *resultClick += value;
  ++(*counts)[index];
  tapped->push_back(value);
  if (tv::Button* b = ButtonOf(index))
    tap::Show(b->gameObject()->GetComponentInChildren<tv::Text>(true), "x" + std::to_string((*counts)[index]));
  // The sum is not judged before the third tap: 2 + 8 is already 10 after two, but one more tap
  // must follow and takes it to at least 12.
  if (*countClick < kTaps) return;
  if (*resultClick == *resultAnswer) {
    // ShowSum reads tapped and resultClick, so a solved try is not reset.
    ShowSum();
    RightAnswer();
  } else {
    WrongAnswer();
    ResetCounts();
  }
}

// "2 + 2 + 6 = 10", in the order tapped (sums read left to right in Persian too).
void Level_ClickNumbersToSum::ShowSum() {
  tv::Text* t = sumTxt.get();
  if (!t) return;
  std::string sum;
  // The separator depends on sum being empty, so no plus leads the line: taps 2, 2, 6 grow it from
  // "2" to "2 + 2" to "2 + 2 + 6".
  for (int v : *tapped) sum += (sum.empty() ? "" : " + ") + std::to_string(v);
  tap::Show(t, sum + " = " + std::to_string(*resultClick));
  t->gameObject()->SetActive(true);
}

TOLVARY_COMPONENT(Level_ClickNumbersToSum, BaseLevel,
    TV_FIELDS(num2, num7, num8, num6, num3, sumTxt)
    TV_METHODS(OnClickNumber));
