/*
 * Takes the rescue through chest, lock and shake in that order, each step waiting for the flag set
 * by the one before. OnFrame compares the positions of the tools with their targets.
 */
#include "levels/catalogue/motion/Level_RescueCat.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"

namespace {
float Distance2D(tv::Transform* a, tv::Transform* b) {
  tv::Vec3 d = a->position() - b->position();
  // Drawing depth must not keep two pictures that overlap on the screen apart.
  d.z = 0;
  return d.Length();
}
}  // namespace

void Level_RescueCat::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  // The hammer works only while IsChoiceHammer says it is held; one that merely lies near the
  // chest breaks nothing.
  if (!isChestOpend && isChoiceHammer && hammer && chestImg &&
      Distance2D(hammer->transform(), chestImg->transform()) < kTouchDistance) {
    chestImg->sprite = chestOpen;
    if (key) key->gameObject()->SetActive(true);
    isChestOpend = true;
  }
  if (isChestOpend && !isDestroyCage && key && lockObj &&
      Distance2D(key->transform(), lockObj->transform()) < kTouchDistance) {
    if (cageImg) cageImg->sprite = cageOpen;
    lockObj->SetActive(false);
    key->gameObject()->SetActive(false);
    isDestroyCage = true;
  }
  if (isDestroyCage) CheckShakeTrigger();
}

void Level_RescueCat::CheckShakeTrigger() {
  if (!motion::ShakeTest(kShakeThreshold)) return;
  if (catImg) {
    catImg->sprite = catRun;
    tv::Transform* t = catImg->transform();
    t->SetAsLastSibling();
    // Out through the open door and down onto the floor, in front of the cage; the running
    // cat's picture faces left, so it is mirrored to face the way it runs.
    tv::Vec3 sc = t->localScale();
    // Negating the absolute value mirrors the cat whatever sign it had: 1 and -1 both give -1,
    // where a plain minus would turn -1 back.
    sc.x = -std::abs(sc.x);
    t->SetLocalScale(sc);
    tv::Tweens::LocalMove(t, {catOutPos.x, catOutPos.y, t->localPosition().z}, kRunOutSeconds)
        ->SetEase(tv::Ease::OutQuad)
        ->SetLink(catImg->gameObject());
  }
  RightAnswer();
  isEnd = true;
}

TOLVARY_COMPONENT(Level_RescueCat, BaseLevel,
    TV_FIELDS(cageImg, cageOpen, chestImg, chestOpen, catImg, catRun, catOutPos, key, hammer, lockObj)
    TV_METHODS(IsChoiceHammer));
