/*
 * A routine waits until the ship's x scale is down to minCanoScale, then clears isCanZoom on the
 * zoom object. OnFrame reads that same flag as leave to test the tilt, so shrinking has to come
 * first.
 */
#include "levels/catalogue/tilt/Level_BoatOutOfBottle.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

void Level_BoatOutOfBottle::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isEnd = false;
  tv::Routines::Start(this, WaitSmallEnough());
}

tv::Routine Level_BoatOutOfBottle::WaitSmallEnough() {
  // A missing canoScale ends the wait at once.
  co_await tv::WaitUntil([this] { return !canoScale || canoScale->localScale().x <= minCanoScale; });
  if (zoomObject) zoomObject->isCanZoom = false;
}

void Level_BoatOutOfBottle::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !zoomObject || zoomObject->isCanZoom) return;
  dir = tv::Input::acceleration;
  if (dir.x < kTiltRight) return;
  isEnd = true;
  if (posEnd)
    tv::Tweens::Move(zoomObject->transform(), posEnd->position(), kSailSeconds)->SetEase(tv::Ease::InOutSine);
  // The answer is given as the sailing starts, not when it ends.
  RightAnswer();
}

TOLVARY_COMPONENT(Level_BoatOutOfBottle, BaseLevel, TV_FIELDS(canoScale, minCanoScale, zoomObject, posEnd));
