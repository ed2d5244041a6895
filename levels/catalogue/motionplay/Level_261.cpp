/*
 * Runs a stop-and-go puzzle: a shake or a knock sends the prize to the floor, and both rabbits
 * must then be dragged to it while the tigers look left. Two flags carry the progress: isEnd is
 * set when the fall starts, isDone when it lands, which also unlocks dragging. On each frame
 * OnFrame() turns the tigers when due, punishes a drag under their eyes, and only then tests for
 * arrivals.
 */
#include "levels/catalogue/motionplay/Level_261.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

void Level_261::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragUI1) dragUI1->SetActiveDragNew(false);
  if (dragUI2) dragUI2->SetActiveDragNew(false);
  ShowTigers();
}

void Level_261::OnFrame() {
  BaseLevel::OnFrame();
  if (!isEnd) CheckShakeTrigger();

  time += tv::Time::deltaTime;
  if (time >= kLookSeconds) {
    time = 0;
    isLeft_ = !isLeft_;
    ShowTigers();
  }

  // isLeft_ starts false, so the tigers begin by watching. The return keeps a rabbit caught on
  // this frame from also being taken in by Reach().
  if (!isLeft_ && ((dragUI1 && dragUI1->isDraging) || (dragUI2 && dragUI2->isDraging))) {
    WrongAnswer();
    return;
  }

  if (!isDone) return;
  Reach(dragUI1.get());
  Reach(dragUI2.get());
  const bool in1 = dragUI1 && dragUI1->gameObject()->activeSelf();
  const bool in2 = dragUI2 && dragUI2->gameObject()->activeSelf();
  // A rabbit that isn't assigned counts as arrived.
  if (!in1 && !in2) RightAnswer();
}

void Level_261::Reach(DragUI* d) {
  if (!d || !tfNgon || !d->gameObject()->activeSelf()) return;
  tv::Vec3 diff = d->transform()->position() - tfNgon->position();
  if (std::sqrt(diff.x * diff.x + diff.y * diff.y) > kReach) return;
  // The drag check in OnFrame() does not ask whether a rabbit is active, so a flag left set here
  // would count as moving once the tigers turn back.
  d->isDraging = false;
  d->SetActiveDragNew(false);
  d->gameObject()->SetActive(false);
}

void Level_261::ShowTigers() {
  if (imgTiger_1) imgTiger_1->sprite = isLeft_ ? spTiger_1_L : spTiger_1_R;
  if (imgTiger_2) imgTiger_2->sprite = isLeft_ ? spTiger_2_L : spTiger_2_R;
}

void Level_261::CheckShakeTrigger() {
  if (!motion::ShakeTest(kShakeThreshold)) return;
  isShake = true;
  DropPrize();
}

void Level_261::Rung() {
  if (isEnd) return;
  DropPrize();
}

void Level_261::DropPrize() {
  isEnd = true;
  if (!tfNgon) return;
  tv::Tweens::LocalMoveY(tfNgon.get(), kFallToY, kFallSeconds)->SetLink(gameObject())->OnComplete([this] {
    if (dragUI1) dragUI1->SetActiveDragNew(true);
    if (dragUI2) dragUI2->SetActiveDragNew(true);
    isDone = true;
  });
}

void Level_261::RightAnswer() {
  if (IsSolved()) return;
  if (eatScene) eatScene->SetActive(true);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_261, BaseLevel,
    TV_FIELDS(dragUI1, dragUI2, imgTiger_1, imgTiger_2, spTiger_1_L, spTiger_1_R, spTiger_2_L, spTiger_2_R)
    TV_FIELDS(tfNgon, eatScene)
    TV_METHODS(Rung));
