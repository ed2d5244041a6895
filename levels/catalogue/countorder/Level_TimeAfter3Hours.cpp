/*
 * Reads two typed fields when the button is clicked and compares both with the fixed time. A right
 * answer also swaps the two pictures.
 */
#include "levels/catalogue/countorder/Level_TimeAfter3Hours.h"

#include <string>

#include "engine/core/TypeRegistry.h"

namespace {

// A missing field reads as empty text, and empty text fails before any parsing.
bool Read(const tv::InputField* field, int* out) {
  const std::string text = field ? field->text : std::string();
  return !text.empty() && BaseLevel::ParseAnswer(text, out);
}

}  // namespace

void Level_TimeAfter3Hours::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btOK) btOK->onClick.AddListener([this] { CheckAnswer(); });
}

void Level_TimeAfter3Hours::RightAnswer() {
  // Taken before the base call, which may change the solved state, so the pictures swap only on
  // the answer that solves the level.
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (!first || !IsSolved()) return;
  if (hideOnRight) hideOnRight->SetActive(false);
  if (showOnRight) showOnRight->SetActive(true);
}

void Level_TimeAfter3Hours::CheckAnswer() {
  int hours = 0, minutes = 0;
  if (!Read(inputField_Hours.get(), &hours) || !Read(inputField_Minute.get(), &minutes)) {
    WrongAnswer();
    return;
  }
  if (hours == kHours && minutes == kMinutes) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_TimeAfter3Hours, BaseLevel,
    TV_FIELDS(btOK, inputField_Hours, inputField_Minute, showOnRight, hideOnRight)
    TV_METHODS(CheckAnswer));
