/*
 * Lets an item dug out from the heap trigger the girl's laugh, and restores the whole scene after
 * a wrong drop. The start position, parent and sibling index of every item are stored on the first
 * frame. CheckDis arms the trigger of tf1 or tf2 once it has moved far enough, the box component
 * reports the touch to PlayerSmile, and its EndDrag reports a drop without one to WrongAnswer.
 */
#include "levels/catalogue/fitting/Level_MakeGirlLaugh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/fitting/FittingCommon.h"

tv::Image* Level_MakeGirlLaugh::Item(int i) const {
  // The order matters: indexes 0 and 1 are the two items whose triggers sit at the same index in
  // the boxes arrays.
  const tv::Ref<tv::Image>* items[kItems] = {&tf1, &tf2, &tf4, &tf5, &tf6, &tf7};
  return i >= 0 && i < kItems ? items[i]->get() : nullptr;
}

void Level_MakeGirlLaugh::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (int i = 0; i < kItems; ++i)
    if (tv::Image* img = Item(i)) {
      tv::Transform* t = img->transform();
      starts_[i] = {t->position(), t->parent(), t->GetSiblingIndex()};
    }
}

void Level_MakeGirlLaugh::CheckDis() {
  if (smiled_) return;
  tv::BoxCollider2D* boxes[2] = {box1.get(), box2.get()};
  for (int i = 0; i < 2; ++i) {
    tv::Image* img = Item(i);
    if (!img) continue;
    tv::Transform* t = img->transform();
    // Distance counts from the stored start, so an item 0.9 units away keeps its trigger off and
    // one 1.1 away is freed.
    if ((t->position() - starts_[i].position).Length() <= kFreeDistance) continue;
    if (boxes[i]) boxes[i]->SetEnabled(true);
    img->raycastTarget = false;
    if (t->parent() != transform()) t->SetParent(transform(), true);
  }
}

void Level_MakeGirlLaugh::PlayerSmile() {
  if (smiled_ || IsSolved()) return;
  // Set before the roll, so that a second touch or a wrong drop during that second changes
  // nothing.
  smiled_ = true;
  for (int i = 0; i < kItems; ++i)
    if (tv::Image* img = Item(i)) img->raycastTarget = false;
  if (!imgPlayer) {
    RightAnswer();
    return;
  }
  imgPlayer->sprite = spPlayerSmile;
  tv::Tweens::RotateZ(imgPlayer->transform(), 90, kRollSeconds)->OnComplete([this] { RightAnswer(); });
}

void Level_MakeGirlLaugh::WrongAnswer() {
  if (IsSolved() || smiled_) return;
  BaseLevel::WrongAnswer();
  // Everything goes back, the feather and the mask too: put back under the heap, touchable
  // again and without their triggers, so the level can be tried again.
  tv::BoxCollider2D* boxes[2] = {box1.get(), box2.get()};
  for (int i = 0; i < kItems; ++i) {
    tv::Image* img = Item(i);
    if (!img) continue;
    tv::Transform* t = img->transform();
    tv::Tweens::Kill(t);
    // The parent comes first, because a sibling index only has meaning under its own parent; the
    // world position follows once both are settled.
    if (starts_[i].parent && t->parent() != starts_[i].parent) {
      t->SetParent(starts_[i].parent, true);
      t->SetSiblingIndex(starts_[i].sibling);
    }
    t->SetPosition(starts_[i].position);
    if (i < 2) {
      img->raycastTarget = true;
      if (boxes[i]) boxes[i]->SetEnabled(false);
    }
  }
}

void Level_MakeGirlLaugh_Box::OnTriggerEnter2D(tv::Collider2D* other) {
  if (isDone || !other || !other->gameObject()->CompareTag("Finish")) return;
  // The touch can come before the finger lifts; this keeps the EndDrag that follows from counting
  // as a wrong answer.
  isDone = true;
  if (levelCurrent) levelCurrent->PlayerSmile();
}

void Level_MakeGirlLaugh_Box::EndDrag() {
  if (isDone || !levelCurrent) return;
  levelCurrent->WrongAnswer();
}

TOLVARY_COMPONENT(Level_MakeGirlLaugh, BaseLevel,
    TV_FIELDS(tf1, tf2, tf4, tf5, tf6, tf7, box1, box2, imgPlayer, spPlayerSmile)
    TV_METHODS(CheckDis, PlayerSmile));

TOLVARY_COMPONENT(Level_MakeGirlLaugh_Box, void, TV_FIELDS(levelCurrent, isDone) TV_METHODS(EndDrag));
