/*
 * Walking, winning and the start of the lift are all decided in OnFrame from the held flags and
 * the positions. StartCarry then hands the monkey and the line to two chained tweens and sets
 * isMonkeyMoveOnText_, which holds back OnFrame's tests and JumpMonkey until the second tween
 * ends. The first tween brings the monkey over the line, the second lifts both.
 */
#include "levels/catalogue/questiontext/Level_MonkeyGetBanana_2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"

void Level_MonkeyGetBanana_2::OnFrame() {
  BaseLevel::OnFrame();
  if (ended_ || isMonkeyMoveOnText_ || !monkeyRigi) return;
  tv::Transform* monkey = monkeyRigi->transform();
  // Both sides held cancel out, and the monkey is not moved.
  if (left_ != right_ && limitLeft && limitRight) {
    tv::Vec3 p = monkey->position();
    p.x += right_ ? kStep : -kStep;
    // std::clamp needs limitLeft to lie at or left of limitRight.
    p.x = std::clamp(p.x, limitLeft->position().x, limitRight->position().x);
    monkey->SetPosition(p);
  }
  if (qt::Dist2D(monkey, posEnd.get()) <= kReach) {
    ended_ = true;
    left_ = right_ = false;
    if (TextDrag) TextDrag->SetActiveDrag(false);
    RightAnswer();
    return;
  }
  // The line laid down at the lift's height (and let go) starts carrying.
  if (TextDrag && posFinishText && !TextDrag->isDraging &&
      std::fabs(TextDrag->transform()->position().y - posFinishText->position().y) <= kReach)
    StartCarry();
}

void Level_MonkeyGetBanana_2::StartCarry() {
  tv::Transform* monkey = monkeyRigi->transform();
  tv::Transform* text = TextDrag->transform();
  isMonkeyMoveOnText_ = true;
  TextDrag->SetActiveDragNew(false);  // not while it carries
  // The monkey steps onto the line, then rides it up: both sides of the ride are tweened, so
  // the body is kinematic on the way.
  monkeyRigi->SetVelocity({0, 0});
  monkeyRigi->SetIsKinematic(true);
  const float rideY = (text->size().y + monkey->size().y) * 0.5f;  // the monkey's centre above the line's
  const float endY = posEndText ? posEndText->localPosition().y : text->localPosition().y;
  tv::Tweens::MoveX(monkey, text->position().x, kCarrySeconds)->OnComplete([this, monkey, text, rideY, endY] {
    if (Leaving()) return;
    monkey->SetLocalPosition({monkey->localPosition().x, text->localPosition().y + rideY, 0});
    tv::Tweens::LocalMoveY(text, endY, kCarrySeconds)
        ->OnUpdate([monkey, text, rideY] {
          monkey->SetLocalPosition({monkey->localPosition().x, text->localPosition().y + rideY, 0});
        })
        ->OnComplete([this] {
          if (Leaving()) return;
          if (monkeyRigi) {
            monkeyRigi->SetIsKinematic(false);
            // Zeroed once more as physics takes over, so the monkey starts from rest.
            monkeyRigi->SetVelocity({0, 0});
          }
          if (TextDrag) TextDrag->SetActiveDragNew(true);
          isMonkeyMoveOnText_ = false;
        });
  });
}

void Level_MonkeyGetBanana_2::JumpMonkey() {
  if (ended_ || isMonkeyMoveOnText_ || !monkeyRigi || !legMonkey || !posGround) return;
  // With the feet more than kReach above or below posGround no force is added, so there is no
  // second jump high in the air.
  if (std::fabs(legMonkey->position().y - posGround->position().y) <= kReach) monkeyRigi->AddForce({0, kJumpForce});
}

TOLVARY_COMPONENT(Level_MonkeyGetBanana_2, BaseLevel,
    TV_FIELDS(monkeyRigi, legMonkey, posEnd, posGround, limitLeft, limitRight, TextDrag, posFinishText, posEndText)
    TV_METHODS(OnEnterLeft, OnEnterRight, JumpMonkey));
