/*
 * Steers the ball's velocity from the phone's tilt until the ball's trigger reports the hoop, then
 * hands the ball to a tween that carries it through the net and ends in the right answer. The
 * level's isEnd marks that handover: once it is set, OnFrame() leaves the body alone.
 */
#include "levels/catalogue/motionplay/Level_ThrowBallInBasket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

void Level_ThrowBallInBasket::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  const tv::Vec3 a = tv::Input::acceleration;
  // A sideways tilt under 0.2 is a dead zone: 0.1 gives no speed, 0.3 gives +kSpeed.
  const float h = a.x >= 0.2f ? kSpeed : a.x <= -0.2f ? -kSpeed : 0.f;
  // Held up for reading (y about -0.57) the ball rests; laid back it climbs, stood up it sinks.
  const float v = a.y >= -0.4f ? kSpeed : a.y <= -0.7f ? -kSpeed : 0.f;
  dirCurrent_ = {h > 0 ? 1.f : h < 0 ? -1.f : 0.f, v > 0 ? 1.f : v < 0 ? -1.f : 0.f};
  if (rbBall) rbBall->SetVelocity({h * tv::Time::deltaTime, v * tv::Time::deltaTime});
}

void Level_ThrowBallInBasket::CheckAnswer() {
  if (isEnd) return;
  isEnd = true;
  if (rbBall) {
    rbBall->SetVelocity({});
    rbBall->SetIsKinematic(true);  // the dunk is a tween: the body only follows it
  }
  if (ball && posStart && posEnd) {
    // The dunk starts from posStart wherever the ball touched the trigger, so the way down does
    // not depend on the approach.
    ball->SetPosition(posStart->position());
    tv::Tweens::Move(ball.get(), posEnd->position(), kDunkSeconds)->SetLink(gameObject())->OnComplete([this] {
      RightAnswer();
    });
  } else {
    RightAnswer();
  }
}

void Level_ThrowBallInBasket_Player::OnTriggerEnter2D(tv::Collider2D* other) {
  if (isEnd || !other || !other->gameObject()->CompareTag("Finish")) return;
  isEnd = true;
  if (levelCurrent) levelCurrent->CheckAnswer();
}

TOLVARY_COMPONENT(Level_ThrowBallInBasket, BaseLevel, TV_FIELDS(ball, rbBall, posStart, posEnd));

TOLVARY_COMPONENT(Level_ThrowBallInBasket_Player, void, TV_FIELDS(levelCurrent));
