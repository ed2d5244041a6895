/*
 * Records tapped numbers in the order they come and shows each one's turn on its label. A flag
 * notes whether number and turn have matched so far, and the last tap turns it into a right or
 * wrong answer.
 */
#include "levels/catalogue/countorder/Level_SortNumbers.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/tap/TapCommon.h"

namespace {

// Searches below the label only: a Text on the label's own object is passed over.
tv::Text* TurnText(tv::GameObject* label) {
  if (!label) return nullptr;
  tv::Text* found = nullptr;
  label->ForEachInTree([&](tv::GameObject* g) {
    if (!found && g != label) found = g->GetComponent<tv::Text>();
  });
  return found;
}

}  // namespace

void Level_SortNumbers::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::LocalizeDigits(gameObject());
  ResetAll();
}

void Level_SortNumbers::ResetAll() {
  for (auto& label : lsImg)
    if (label) label->SetActive(false);
  lsAnswer->clear();
  *isDone = true;
}

void Level_SortNumbers::OnclickNumber(int number) {
  if (IsSolved()) return;
  if (number < 1 || number > kNumbers) return;
  if (std::find(lsAnswer->begin(), lsAnswer->end(), number) != lsAnswer->end()) return;  // already has its turn
  lsAnswer->push_back(number);
  const int turn = static_cast<int>(lsAnswer->size());
  if (number - 1 < static_cast<int>(lsImg.size()))
    if (tv::GameObject* label = lsImg[number - 1].get()) {
      label->SetActive(true);
      tap::Show(TurnText(label), std::to_string(turn));
    }
  // Tapping 2 first gives turn 1, so the flag falls; later matching taps cannot raise it, only
  // ResetAll does.
  if (number != turn) *isDone = false;
  if (turn < kNumbers) return;
  if (*isDone) {
    RightAnswer();
    return;
  }
  WrongAnswer();
  ResetAll();
}

TOLVARY_COMPONENT(Level_SortNumbers, BaseLevel, TV_FIELDS(lsImg) TV_METHODS(OnclickNumber, ResetAll));
