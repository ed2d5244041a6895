/*
 * Builds a number from ten digit buttons and compares it with 45 on OK. The buttons' handlers and
 * ClearNumber change typed_, and Show then puts it on the label.
 */
#include "levels/catalogue/findnumber/Level_FindSumOfDices.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FindSumOfDices::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  // The position in the list is the digit, so the order of the buttons matters. Stopping at ten
  // keeps '0' + i within '0' to '9'.
  for (size_t i = 0; i < numbersBtn.size() && i < 10; ++i) {
    // Copied into the handler, so each button keeps its own digit after the loop has moved on.
    const char digit = static_cast<char>('0' + i);
    tap::Wire(numbersBtn[i].get(), [this, digit] {
      if (IsSolved()) return;
      typed_->push_back(digit);
      Show();
    });
  }
  tap::Wire(btOK.get(), [this] { OnClickOK(); });
  resultAnswer = 45;
  typed_->clear();
  Show();
}

void Level_FindSumOfDices::UpdateText() {
  FindNumberLevel::UpdateText();
  Show();
}

void Level_FindSumOfDices::Show() { tap::Show(inputTxt.get(), *typed_); }

void Level_FindSumOfDices::ClearNumber() {
  if (IsSolved()) return;
  typed_->clear();
  Show();
}

void Level_FindSumOfDices::OnClickOK() {
  if (IsSolved()) return;
  // What was typed stays after a wrong sum, so the player can add a digit or clear it.
  if (IsAnswer(*typed_, resultAnswer)) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_FindSumOfDices, FindNumberLevel, TV_FIELDS(numbersBtn, btOK, inputTxt)
    TV_METHODS(ClearNumber));
