/*
 * Runs the puzzle as one-way steps tested each frame: isSwap when the man is upside down, isShake
 * when the phone is then shaken, isDone1 when the key reaches the lock. Each flag opens the next
 * test, so a shake before the turn counts for nothing.
 */
#include "levels/catalogue/motion/Level_OpenHouseDoor_2.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"

void Level_OpenHouseDoor_2::OnFrame() {
  BaseLevel::OnFrame();
  if (!isSwap) RotationClock();
  if (isSwap && !isShake && motion::ShakeTest(kShakeThreshold)) DropKey();
  if (isSwap && isShake && !isDone1 && dragUI1 && dragUI1->isCanActive && tfCheckLock) {
    tv::Transform* key = dragUI1->transform();
    tv::Vec3 d = key->position() - tfCheckLock->position();
    d.z = 0;
    if (d.Length() <= kLockDistance) {
      key->SetPosition(tfCheckLock->position());
      dragUI1->SetActiveDrag(false);
      isDone1 = true;
      // The door opens (the level's solved picture) and the man stands the right way up again.
      if (player) tv::Tweens::RotateZ(player.get(), 0.f, kStandUpSeconds)->SetEase(tv::Ease::OutQuad);
      RightAnswer();
    }
  }
}

void Level_OpenHouseDoor_2::RotationClock() {
  if (!player) return;
  swipe_.Track(player.get());
  const float z = motion::Angle360(player->eulerAngles().z);
  // Once this is set, OnFrame stops tracking the swipe and he keeps his angle until the door
  // opens.
  if (z >= kMinAngle && z <= kMaxAngle) isSwap = true;
}

void Level_OpenHouseDoor_2::DropKey() {
  isShake = true;
  if (!dragUI1) return;
  tv::Transform* key = dragUI1->transform();
  // The key takes touches only after landing. The ref is tested again because this runs a second
  // later.
  tv::Tweens::MoveY(key, kKeyDropY, kKeyDropSeconds)->OnComplete([this] {
    if (!dragUI1) return;
    if (auto* g = dragUI1->gameObject()->GetComponent<tv::Graphic>()) g->raycastTarget = true;
  });
}


TOLVARY_COMPONENT(Level_OpenHouseDoor_2, BaseLevel,
    TV_FIELDS(dragUI1, tfCheckLock, player)
    TV_METHODS(TouchKimDai));
