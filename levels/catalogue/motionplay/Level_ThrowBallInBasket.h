// "Get the ball into the basket": tilting the phone rolls the ball; once it reaches the
// hoop it drops through the net.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "levels/framework/BaseLevel.h"

class Level_ThrowBallInBasket : public BaseLevel {
 public:
  static constexpr float kSpeed = 20.f;
  static constexpr float kDunkSeconds = 1.f;

  tv::Ref<tv::Transform> ball;
  tv::Ref<tv::Rigidbody2D> rbBall;
  tv::Ref<tv::Transform> posStart;  // just above the hoop
  tv::Ref<tv::Transform> posEnd;    // in the net

  void OnFrame() override;
  // The ball reached the hoop.
  void CheckAnswer();

  tv::Vec2 dirCurrent() const { return dirCurrent_; }

 private:
  bool isEnd = false;
  tv::Vec2 dirCurrent_;  // the signs (-1, 0, +1) of this frame's speeds
};

// On the ball: tells the level when the hoop's trigger (tag "Finish") is reached, once.
class Level_ThrowBallInBasket_Player : public tv::Component {
 public:
  tv::Ref<Level_ThrowBallInBasket> levelCurrent;

  void OnTriggerEnter2D(tv::Collider2D* other) override;

 private:
  bool isEnd = false;
};
