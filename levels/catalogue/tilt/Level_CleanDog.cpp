/*
 * Advances through flags that are set in order: the bucket dropped on the dog sets isWet, a later
 * shake sets isShake and isDone, and a timer then gives the right answer. The dog's rectangle is
 * measured once, at the first frame, and is compared with the bucket's local position, so both
 * have to use the same parent space.
 */
#include "levels/catalogue/tilt/Level_CleanDog.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/motion/MotionSense.h"
#include "levels/framework/DragUI.h"

void Level_CleanDog::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isShake = isWet = isDone = false;
  if (_dog) {
    tv::Vec3 c = _dog->localPosition();
    tv::Vec2 s = _dog->size();
    // The position is taken as the centre: a dog at x 100 with width 60 spans 70 to 130.
    left = c.x - s.x / 2;
    right = c.x + s.x / 2;
    bottom = c.y - s.y / 2;
    top = c.y + s.y / 2;
  }
}

void Level_CleanDog::EndDragBucket() {
  if (isWet || !_bucket) return;
  tv::Vec3 p = _bucket->localPosition();
  if (!(p.x > left && p.x < right && p.y > bottom && p.y < top)) return;
  isWet = true;
  if (DragUI* d = _bucket->gameObject()->GetComponent<DragUI>()) d->SetActiveDrag(false);
  if (_bucketAnimator) _bucketAnimator->SetTrigger("splash");
  if (_dogAnimator) _dogAnimator->SetTrigger("wet");
}

void Level_CleanDog::OnFrame() {
  BaseLevel::OnFrame();
  // While the dog is dry the shake test is not even called, so an early shake is not remembered.
  if (!isWet || isDone) return;
  if (!isShake && motion::ShakeTest(kShakeThreshold)) isShake = true;
  if (!isShake) return;
  isDone = true;
  if (_dogAnimator) _dogAnimator->SetTrigger("clean");
  tv::Timers::After(this, kCleanToRight, [this] {
    if (!Leaving()) RightAnswer();
  });
}

void Level_CleanDog::WrongAnswer() {
  // Once the level is solved, a decoy must not start it over.
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_CleanDog, BaseLevel, TV_FIELDS(_dog, _bucket, _dogAnimator, _bucketAnimator)
    TV_METHODS(EndDragBucket));
