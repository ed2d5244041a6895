/*
 * Swings a foot between two end points and turns a tap into a stomp, judged by what the foot's
 * trigger touches. Attack() clears isDone and isFaild, FootTouched() sets them, and OnFrame()
 * reads them to declare the win. isPause_ holds off both the swing and further taps while the foot
 * goes down and up.
 */
#include "levels/catalogue/motionplay/Level_StepOnCockroach.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

void Level_StepOnCockroach::StartLevel() {
  BaseLevel::StartLevel();
  waitingForWin = true;  // OnFrame watches for a clean stomp from now on
}

void Level_StepOnCockroach::OnFrame() {
  BaseLevel::OnFrame();
  if (waitingForWin && isDone && !isFaild) {
    waitingForWin = false;
    RightAnswer();
  }
  if (!isPause_) MoveFoot();
  // A tap on a control of the level bar (the hint button, say) is not a stomp.
  if (tv::Input::GetMouseButtonDown(0) && !isPause_ && !tv::EventSystem::currentSelectedGameObject()) Attack();
}

void Level_StepOnCockroach::MoveFoot() {
  if (!tfFoot || !tfLeft || !tfRight) return;
  const tv::Vec3 target = (isLeft_ ? tfLeft : tfRight)->position();
  const tv::Vec3 foot = tfFoot->position();
  // Each step covers only a share of the remaining distance and so slows near the end: a 0.02 s
  // frame gives k = 0.2, and 1 unit left becomes 0.8. The turn therefore needs a tolerance rather
  // than an exact hit.
  if (std::hypot(target.x - foot.x, target.y - foot.y) < kTurnDistance) isLeft_ = !isLeft_;
  const float k = tv::Time::deltaTime * kSwingRate;
  tfFoot->Translate({(target.x - foot.x) * k, (target.y - foot.y) * k, 0});
}

void Level_StepOnCockroach::Attack() {
  if (!tfFoot) return;
  isPause_ = true;
  isDone = false;
  isFaild = false;
  const float upY = tfLeft ? tfLeft->localPosition().y : tfFoot->localPosition().y;
  tv::Tweens::Sequence(gameObject())
      .Append(tv::Tweens::LocalMoveY(tfFoot.get(), kStompY, kStompSeconds))
      .Append(tv::Tweens::LocalMoveY(tfFoot.get(), upY, kStompSeconds))
      .AppendCallback([this] {
        // After a clean hit the pause stays on, so the foot rests and no tap starts another stomp.
        if (!(isDone && !isFaild)) isPause_ = false;
      });
}

void Level_StepOnCockroach::FootTouched(tv::Collider2D* other) {
  if (!other) return;
  tv::GameObject* g = other->gameObject();
  if (g->CompareTag("Finish")) {
    isDone = true;
    // The squashed picture is withheld if this stomp has already touched something wrong.
    if (!isFaild) SetGian();
  } else if (g->CompareTag("Objects")) {
    isFaild = true;
    WrongAnswer();
  }
}

void Level_StepOnCockroach::SetGian() {
  if (imgGian) imgGian->sprite = spGian;
}

TOLVARY_COMPONENT(Level_StepOnCockroach, BaseLevel, TV_FIELDS(tfFoot, tfLeft, tfRight, imgGian, spGian));

TOLVARY_COMPONENT(Level_StepOnCockroach_Object, void, TV_FIELDS(levelCurrent));
