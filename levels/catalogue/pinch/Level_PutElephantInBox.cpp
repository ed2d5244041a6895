/*
 * Judges each drop of the elephant against the fridge. Until the scale watch sets isCanCheck_, a
 * drop is a wrong answer and sends the elephant back to its start; afterwards a near drop snaps it
 * into place and wins.
 */
#include "levels/catalogue/pinch/Level_PutElephantInBox.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinch/PinchCommon.h"

void Level_PutElephantInBox::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (theElephant) elephantStart_ = theElephant->localPosition();
  if (theBox) theBox->GetWorldCorners(boxCorners_);
  if (fridgeScale)
    pinch::WatchScale(this, fridgeScale.get(), maxFridgeScale, [this] {
      if (zoomObject) zoomObject->isCanZoom = false;
      isCanCheck_ = true;
    });
}

void Level_PutElephantInBox::OnDisable() { tv::Routines::StopAll(this); }

void Level_PutElephantInBox::OnEndDrag() {
  if (isDone) return;
  if (!isCanCheck_) {
    WrongAnswer();
    return;
  }
  // The middles are compared and matched: the fridge stands on its bottom edge (it grows
  // upwards from the floor), the elephant is held by its middle.
  if (!theElephant || !fridgeScale || pinch::MiddleDist(theElephant.get(), fridgeScale.get()) > kReach) return;
  isDone = true;
  if (DragUI* d = theElephant->GetComponent<DragUI>()) d->SetActiveDrag(false);
  // Shifts the position by the gap between the middles, so the pivot does not matter: middles at x
  // 2.0 and 2.3 move it by 0.3.
  theElephant->SetPosition(theElephant->position() + (pinch::Middle(fridgeScale.get()) - pinch::Middle(theElephant.get())));
  RightAnswer();
}

void Level_PutElephantInBox::WrongAnswer() {
  if (IsSolved()) return;
  // elephantStart_ was recorded as a local position, so it must be restored as one.
  if (theElephant) theElephant->SetLocalPosition(elephantStart_);
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_PutElephantInBox, BaseLevel,
    TV_FIELDS(fridgeScale, zoomObject, maxFridgeScale, theElephant, theBox)
    TV_METHODS(OnEndDrag));
