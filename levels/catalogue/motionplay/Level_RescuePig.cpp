/*
 * Lets the key fall when the phone is turned over, then accepts it as the answer if its drag ends
 * inside the padlock's rectangle. OnFirstFrame() measures that rectangle once and locks the key;
 * Acceleration() polls the sensor until the fall starts, and the end of the fall unlocks dragging.
 * The five buttons lead straight to a wrong answer.
 */
#include "levels/catalogue/motionplay/Level_RescuePig.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"
#include "levels/framework/DragUI.h"

void Level_RescuePig::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {theLock.get(), theSaw.get(), theHammer.get(), theScissors.get(), theBox.get()})
    if (b) b->onClick.AddListener([this] { WrongAnswer(); });
  if (TransformLock) {
    // The local position is taken as the rectangle's centre: x 100 with width 60 gives 70 to 130.
    // EndDrag() compares the key's local position with these bounds, so key and padlock need the
    // same parent space.
    const tv::Vec3 p = TransformLock->localPosition();
    const tv::Vec2 half = TransformLock->sizeDelta() * 0.5f;
    minX = p.x - half.x;
    maxX = p.x + half.x;
    minY = p.y - half.y;
    maxY = p.y + half.y;
  }
  // The key is behind glass until it falls out: it cannot be picked up before.
  SetKeyDraggable(false);
}

void Level_RescuePig::SetKeyDraggable(bool on) {
  if (!TransformKey) return;
  if (DragUI* d = TransformKey->gameObject()->GetComponent<DragUI>()) d->SetActiveDragNew(on);
}

void Level_RescuePig::OnFrame() {
  BaseLevel::OnFrame();
  if (!isEnd) Acceleration();
}

void Level_RescuePig::Acceleration() {
  if (!motion::TurnedOver() || !TransformKey || !EndKeyMove) return;
  // Set before the tween, so the next frame doesn't start a second fall.
  isEnd = true;
  const tv::Vec3 to = EndKeyMove->localPosition();
  tv::Tweens::LocalMove(TransformKey.get(), {to.x, to.y, TransformKey->localPosition().z}, kFallSeconds)
      ->SetEase(tv::Ease::Linear)
      ->SetLink(gameObject())
      ->OnComplete([this] { SetKeyDraggable(true); });
}

void Level_RescuePig::EndDrag(tv::Transform* tran) {
  // Only a key that fell out of the jar can reach the lock.
  if (!tran || !isEnd) return;
  const tv::Vec3 p = tran->localPosition();
  // The edges are excluded. Without a padlock all four bounds stay 0, so no position can pass.
  if (p.x > minX && p.x < maxX && p.y > minY && p.y < maxY) RightAnswer();
}

void Level_RescuePig::RightAnswer() {
  if (IsSolved()) return;
  if (TransformKey) {
    if (DragUI* d = TransformKey->gameObject()->GetComponent<DragUI>()) d->SetActiveDragNew(false);
    TransformKey->gameObject()->SetActive(false);
  }
  if (TransformLock) TransformLock->gameObject()->SetActive(false);  // the padlock opened and fell off
  if (closedScene) closedScene->SetActive(false);
  if (openedScene) openedScene->SetActive(true);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_RescuePig, BaseLevel,
    TV_FIELDS(theLock, theSaw, theHammer, theScissors, theBox, TransformKey, TransformLock, EndKeyMove)
    TV_FIELDS(openedScene, closedScene)
    TV_METHODS(EndDrag));
