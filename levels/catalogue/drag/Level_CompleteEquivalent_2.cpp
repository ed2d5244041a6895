/*
 * The crate's trigger reports the slot to CheckRightAnswer, which locks the crate, slides it into
 * place and calls RightAnswer when the slide ends. A wrong answer before that puts the crate back
 * where it started.
 */
#include "levels/catalogue/drag/Level_CompleteEquivalent_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_CompleteEquivalent_2::OnFirstFrame() {
  if (boxDrag) boxStart_ = boxDrag->transform()->localPosition();
  BaseLevel::OnFirstFrame();
}

void Level_CompleteEquivalent_2::CheckRightAnswer() {
  if (isDone || !boxDrag || !end) return;
  // Set before the one-second slide, so further trigger hits and wrong answers are ignored while
  // the crate is moving.
  isDone = true;
  boxDrag->isCanActive = false;
  tv::Transform* rest = end->childCount() > 0 ? end->GetChild(0) : end.get();
  // Read before the slot is hidden, and from the slot itself when it has no child.
  const tv::Vec3 target = rest->position();
  end->gameObject()->SetActive(false);
  tv::Tweens::Move(boxDrag->transform(), target, kSettleSeconds)->OnComplete([this] {
    if (boxDrag) drag::Pop(boxDrag->gameObject(), 0.3f);
    RightAnswer();
  });
}

void Level_CompleteEquivalent_2::WrongAnswer() {
  if (isDone || IsSolved()) return;
  BaseLevel::WrongAnswer();
  if (boxDrag) boxDrag->transform()->SetLocalPosition(boxStart_);
}

void Level_CompleteEquivalent_2_Box::OnTriggerEnter2D(tv::Collider2D* other) {
  if (other && other->gameObject()->CompareTag("Finish") && levelCurrent) levelCurrent->CheckRightAnswer();
}

TOLVARY_COMPONENT(Level_CompleteEquivalent_2, BaseLevel,
    TV_FIELDS(boxDrag, end, isDone)
    TV_METHODS(CheckRightAnswer));

TOLVARY_COMPONENT(Level_CompleteEquivalent_2_Box, void, TV_FIELDS(levelCurrent));
