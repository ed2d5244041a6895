#include "levels/catalogue/questiontext/Level_MathEquivalent_3.h"

#include "core/GameHooks.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/DragUI.h"

void Level_MathEquivalent_3::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::LocalizeDigits(gameObject());  // the sum and the answers in the player's digits
}

void Level_MathEquivalent_3::CheckAnswer() {
  tv::Transform* left = GameHooks::Get().playArea().left;
  if (IsSolved() || !left || !posCheck || !Ques) return;
  const float quesX = Ques->localPosition().x;
  if (PushedOff(left->localPosition().x, posCheck->localPosition().x, quesX)) {
    if (DragUI* d = Ques->GetComponent<DragUI>()) d->SetActiveDrag(false);
    tv::Tweens::LocalMoveX(Ques.get(), kAwayX, kAwaySeconds);
    if (sumObj) sumObj->SetActive(false);
    RightAnswer();
    return;
  }
  // Pushed the other way it would leave the screen where nothing counts: it comes back.
  if (quesX > 0) tv::Tweens::LocalMoveX(Ques.get(), 0, kBackSeconds);
}

TOLVARY_COMPONENT(Level_MathEquivalent_3, BaseLevel, TV_FIELDS(posCheck, Ques, sumObj) TV_METHODS(CheckAnswer));
