// "Help the monkey get the banana": walking and jumping do not take it high enough. Pinched
// bigger, the monkey grows from its feet (its body's collider grows with it) until its head
// reaches the banana.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_MonkeyGetBanana_1 : public BaseLevel {
 public:
  static constexpr float kStep = 0.01f;        // world units a frame while a button is held
  static constexpr float kReach = 0.2f;        // head to banana
  static constexpr float kGroundSlack = 0.2f;  // feet to ground for a jump
  static constexpr float kJumpForce = 130.f;
  static constexpr float kEatSeconds = 0.35f;

  tv::Ref<tv::Rigidbody2D> monkeyRigi;
  tv::Ref<tv::Transform> headMonkey, legMonkey;
  tv::Ref<tv::Transform> posEnd;     // the banana
  tv::Ref<tv::Transform> posGround;
  tv::Ref<tv::Transform> limitLeft, limitRight;
  tv::Ref<ZoomObject> ZoomMonkey;

  void OnFrame() override;
  void OnEnterLeft(bool isEnter) { isLeft = isEnter; }
  void OnEnterRight(bool isEnter) { isRight = isEnter; }
  void JumpMonkey();

 private:
  bool Zooming() const { return ZoomMonkey && ZoomMonkey->isZooming; }
  bool isLeft = false, isRight = false;
  bool isEnd = false;
};
