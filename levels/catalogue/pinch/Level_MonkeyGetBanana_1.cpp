/*
 * Moves the monkey by held buttons and physics jumps, and wins when its head comes near the
 * banana. The button handlers only set isLeft and isRight; OnFrame turns them into steps. A pinch
 * suspends gravity, walking and the win test together.
 */
#include "levels/catalogue/pinch/Level_MonkeyGetBanana_1.h"

#include <cmath>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_MonkeyGetBanana_1::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd || !monkeyRigi) return;
  const bool zooming = Zooming();
  monkeyRigi->gravityScale = zooming ? 0.f : 1.f;
  // Returning here means that growing into reach counts only once the pinch has ended.
  if (zooming) {
    // Held still in the fingers: without gravity a jump would otherwise carry it off upwards.
    monkeyRigi->SetVelocity({0, 0});
    return;
  }
  tv::Transform* t = monkeyRigi->transform();
  // Both buttons held cancel out. The step is per frame, not per second: 60 frames move the monkey
  // 0.6 units.
  if (isRight != isLeft) {
    tv::Vec3 p = t->position();
    p.x += isRight ? kStep : -kStep;
    if (limitLeft && limitRight) p.x = tv::Clamp(p.x, limitLeft->position().x, limitRight->position().x);
    t->SetPosition(p);
  }
  if (headMonkey && posEnd && drag::Dist(headMonkey.get(), posEnd.get()) <= kReach) {
    isEnd = true;
    isLeft = isRight = false;
    if (ZoomMonkey) ZoomMonkey->isCanZoom = false;
    RightAnswer();
    // The monkey takes the banana.
    tv::Tweens::Move(posEnd.get(), headMonkey->position(), kEatSeconds)->OnComplete([this] {
      if (posEnd) tv::Tweens::Scale(posEnd.get(), tv::Vec3{0, 0, 1}, kEatSeconds);
    });
  }
}

void Level_MonkeyGetBanana_1::JumpMonkey() {
  if (isEnd || Zooming() || !monkeyRigi || !legMonkey || !posGround) return;
  // Only the height difference counts, so the feet must be within 0.2 units of posGround's y;
  // higher up, a second jump is refused.
  if (std::abs(legMonkey->position().y - posGround->position().y) > kGroundSlack) return;
  monkeyRigi->AddForce({0, kJumpForce});
}

TOLVARY_COMPONENT(Level_MonkeyGetBanana_1, BaseLevel,
    TV_FIELDS(monkeyRigi, headMonkey, legMonkey, posEnd, posGround, limitLeft, limitRight, ZoomMonkey)
    TV_METHODS(OnEnterLeft, OnEnterRight, JumpMonkey));
