/*
 * Decides a penalty from the corner chosen and from whether the goalkeeper is held at the kick.
 * Press and release set isDone, OnclickShoot copies it and moves the ball, and the end of that
 * move gives the answer. A wrong answer then schedules the reset.
 */
#include "levels/catalogue/choice/Level_ScoreGoal_1.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"

void Level_ScoreGoal_1::OnFrame() {
  BaseLevel::OnFrame();
  if (tv::Input::GetKeyDown(tv::Key::A)) OnPointDown();
  if (tv::Input::GetKeyUp(tv::Key::A)) OnPointUp();
}

void Level_ScoreGoal_1::OnPointDown() { isDone = true; }
void Level_ScoreGoal_1::OnPointUp() { isDone = false; }

void Level_ScoreGoal_1::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  tv::Timers::After(this, kReloadSeconds, [this] { ResetLevel(); });
}

void Level_ScoreGoal_1::OnclickShoot(int index) {
  // One kick a try: the ball in flight (and the reload after it) is not kicked again.
  if (isEnd || !tfBall || index < 0 || index > 2) return;
  isEnd = true;
  // Index 0 is left, 1 the centre and 2 right. The centre is a miss whether or not the goalkeeper
  // is held.
  if (index == 1) {
    if (toPosCenter)
      tv::Tweens::Move(tfBall.get(), toPosCenter->position(), kShotSeconds)->OnComplete([this] { WrongAnswer(); });
    return;
  }
  // Copied at the kick, so letting go while the ball is in flight doesn't change the result.
  isHoleDenfend = isDone;
  tv::Image* dive = index == 0 ? imgLeft.get() : imgRight.get();
  tv::Transform* target = index == 0 ? toPosLeft.get() : toPosRight.get();
  // A free goalkeeper dives: the centre image turns transparent and the one on the ball's side
  // opaque.
  if (!isHoleDenfend) {
    if (imgCenter) imgCenter->color = tv::Color{1, 1, 1, 0};
    if (dive) dive->color = tv::Color{1, 1, 1, 1};
  }
  if (!target) return;
  tv::Tweens::Move(tfBall.get(), target->position(), kShotSeconds)->OnComplete([this] {
    if (isHoleDenfend) RightAnswer();
    else WrongAnswer();
  });
}

TOLVARY_COMPONENT(Level_ScoreGoal_1, BaseLevel,
    TV_FIELDS(imgLeft, imgCenter, imgRight, toPosLeft, toPosCenter, toPosRight, tfBall, isDone, isEnd, isHoleDenfend)
    TV_METHODS(OnPointDown, OnPointUp, OnclickShoot));
