/*
 * Collects typed digits as text that can only lose, while the X key is the way to win. The text is
 * redrawn after each change and on a language change.
 */
#include "levels/catalogue/counter/Level_MathEquivalent_8.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_MathEquivalent_8::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(btX.get(), [this] { OnClickX(); });
  answer->clear();
  ShowTyped();
}

void Level_MathEquivalent_8::UpdateText() {
  BaseLevel::UpdateText();
  ShowTyped();
}

void Level_MathEquivalent_8::ShowTyped() { tap::Show(theTextInput.get(), *answer); }

void Level_MathEquivalent_8::OnClickNumber(int digit) {
  // Set by RightAnswer, so the typing stays as it was once the level is won.
  if (*isEnd) return;
  *answer += std::to_string(digit);
  ShowTyped();
}

void Level_MathEquivalent_8::OnClickOK() { WrongAnswer(); }

void Level_MathEquivalent_8::WrongAnswer() {
  // Leaves before clearing, so an OK after the win neither wipes the typing nor counts as wrong.
  if (IsSolved()) return;
  answer->clear();
  ShowTyped();
  BaseLevel::WrongAnswer();
}

void Level_MathEquivalent_8::OnClickX() {
  // Without a circle image there is nothing to wait for, so the win comes at once.
  if (!successImg) {
    RightAnswer();
    return;
  }
  // Drops a fill still running, so a second press restarts the circle from empty rather than
  // having two tweens drive fillAmount.
  tv::Tweens::Kill(successImg.get());
  successImg->fillAmount = 0;
  successImg->gameObject()->SetActive(true);
  tv::DoFillAmount(successImg.get(), 1, kCircleSeconds).SetEase(tv::Ease::Linear).OnComplete([this] { RightAnswer(); });
}

void Level_MathEquivalent_8::RightAnswer() {
  *isEnd = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_MathEquivalent_8, BaseLevel, TV_FIELDS(btX, successImg, theTextInput)
    TV_METHODS(OnClickNumber, OnClickOK, OnClickX));
