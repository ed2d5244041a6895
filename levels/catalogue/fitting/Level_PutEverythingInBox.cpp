/*
 * Counts items dropped inside the box, hiding each one, and shows the bow at the fifth. The
 * rectangle is measured once at the start, and without a box it stays all zero and contains
 * nothing.
 */
#include "levels/catalogue/fitting/Level_PutEverythingInBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_PutEverythingInBox::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  countItems_ = 0;
  bounds_ = fitting::RectBounds::Of(theBox.get());
}

void Level_PutEverythingInBox::BeginDrag(tv::Transform* tran) {
  if (tran) tran->SetAsLastSibling();
}

void Level_PutEverythingInBox::EndDrag(tv::Transform* rect) {
  // A hidden item has already been counted, so it can't count twice.
  if (!rect || !rect->gameObject()->activeSelf() || !bounds_.Contains(rect)) return;
  ++countItems_;
  rect->gameObject()->SetActive(false);
  if (tv::Transform* box = theBox.get()) {
    tv::Tweens::Kill(box);
    // A bounce cut short would leave the box enlarged; the next one must start from normal size.
    box->SetLocalScale({1, 1, 1});
    tv::Tweens::Scale(box, kBounceScale, kBounceSeconds)->SetEase(curve);
  }
  if (countItems_ >= kItems) RightAnswer();
}

void Level_PutEverythingInBox::RightAnswer() {
  if (IsSolved()) return;
  if (bow) bow->SetActive(true);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_PutEverythingInBox, BaseLevel,
    TV_FIELDS(theBox, curve, bow)
    TV_METHODS(BeginDrag, EndDrag));
