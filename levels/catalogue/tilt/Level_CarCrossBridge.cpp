/*
 * Measures the sun's distance to its place every frame, then runs a chain in which the sun
 * settles, the car drives and the level is won. Each step starts from the completion of the one
 * before. isDone lets the chain start once, and the callbacks do nothing when the level is already
 * being left.
 */
#include "levels/catalogue/tilt/Level_CarCrossBridge.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/framework/DragUI.h"

void Level_CarCrossBridge::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !sun || !tfCheckDone) return;
  tv::Transform* s = sun->transform();
  if ((s->position() - tfCheckDone->position()).Length() > kReach) return;
  isDone = true;
  // Dragging ends before the settling move begins, so the finger and the tween do not both move
  // the sun.
  sun->SetActiveDrag(false);
  if (sky) tv::DoColor(sky.get(), dayColor, kSettleSeconds);
  for (const auto& n : nightObjects)
    if (n) n->SetActive(false);
  tv::Tweens::Move(s, tfCheckDone->position(), kSettleSeconds)->OnComplete([this] {
    if (!Leaving()) Drive();
  });
}

void Level_CarCrossBridge::Drive() {
  if (sun && tfCheckDone) sun->transform()->SetParent(tfCheckDone.get(), true);
  if (tfRotatorCar) tfRotatorCar->SetLocalEulerAngles({0, 0, -5});
  // Without a car or a stopping point there is no drive to wait for, so the win comes directly.
  if (!tfCar || !tfCheckEnd) {
    RightAnswer();
    return;
  }
  tv::Tweens::LocalMoveX(tfCar.get(), tfCheckEnd->localPosition().x, kDriveSeconds)
      ->SetUpdate(true)
      ->OnComplete([this] {
        if (!Leaving()) RightAnswer();
      });
}

TOLVARY_COMPONENT(Level_CarCrossBridge, BaseLevel,
    TV_FIELDS(tfCar, tfRotatorCar, tfCheckDone, sun, tfCheckEnd, sky, dayColor, nightObjects));
