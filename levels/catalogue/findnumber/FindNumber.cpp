/*
 * Holds the accept step and the digit keypad that the number levels build on. Typed digits collect
 * in typed_, which Show copies to the label after each change. Check compares them with the
 * derived level's Expected and leads to RightAnswer or WrongAnswer.
 */
#include "levels/catalogue/findnumber/FindNumber.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void FindNumberLevel::RightAnswer() {
  // Read before the base call, which may mark the level solved; the picture changes only on the
  // call that solves it.
  const bool first = !IsSolved();
  BaseLevel::RightAnswer();
  if (!first || !IsSolved()) return;
  if (hideOnRight) hideOnRight->SetActive(false);
  if (showOnRight) {
    showOnRight->SetActive(true);
    tv::Transform* t = showOnRight->transform();
    tv::Tweens::Kill(t, true);
    tv::Tweens::PunchScale(t, {0.12f, 0.12f, 0}, 0.4f, 6, 0.5f);
  }
}

void KeypadNumberLevel::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  typed_->clear();
  Show();
}

void KeypadNumberLevel::UpdateText() {
  FindNumberLevel::UpdateText();
  Show();
}

void KeypadNumberLevel::Show() { tap::Show(txtNumber.get(), *typed_); }

void KeypadNumberLevel::OnClickNumber(int digit) {
  // The range check keeps each key to one character: 7 appends '7'.
  if (IsSolved() || digit < 0 || digit > 9) return;
  *typed_ += static_cast<char>('0' + digit);
  Show();
}

void KeypadNumberLevel::Check() {
  if (IsSolved()) return;
  if (IsAnswer(*typed_, Expected())) RightAnswer();
  else WrongAnswer();
}

void KeypadNumberLevel::WrongAnswer() {
  if (IsSolved()) return;
  typed_->clear();
  Show();
  FindNumberLevel::WrongAnswer();
}

TOLVARY_COMPONENT(FindNumberLevel, BaseLevel, TV_FIELDS(showOnRight, hideOnRight));
TOLVARY_COMPONENT(KeypadNumberLevel, FindNumberLevel, TV_FIELDS(txtNumber) TV_METHODS(OnClickNumber));
