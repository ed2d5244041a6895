// "Win the teddy bear": a claw machine. The claw only works once five coins are in the slot.
// Left and right move the carriage while held; the pull button lowers the claw, which takes
// the bear when it comes down on it, and lifts it; the next pull lets go. The bear must be
// let go over the prize chute.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/framework/BaseLevel.h"

class Level_PickUpToy : public BaseLevel {
 public:
  static constexpr int kCoins = 5;
  static constexpr float kReach = 0.2f;       // world units
  static constexpr float kStep = 0.01f;       // carriage travel per frame, world units
  static constexpr float kCableDown = 145.f;  // cable heights (size delta y)
  static constexpr float kCableUp = 10.f;
  static constexpr float kPullSeconds = 0.3f;

  tv::Ref<tv::Transform> mocObj, limitLeft, limitRight, mocBodyObj, mocHeadBodyObj;
  tv::Ref<tv::Rigidbody2D> gauRigi;
  tv::Ref<tv::Transform> posEnd, posEndCoin;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnEnterLeft(bool held) { *isLeft_ = held; }
  void OnEnterRight(bool held) { *isRight_ = held; }
  void PullMoc();
  void OnDragCoin(tv::Transform* coin);

  int coins() const { return coins_.value; }
  bool holding() const { return isHold_.value; }
  bool pulling() const { return isPulling_.value; }

 private:
  tv::RuntimeOnly<bool> isLeft_, isRight_, isPulling_, isHold_, isEnd_;
  tv::RuntimeOnly<int> coins_;
  tv::RuntimeOnly<tv::Ref<tv::Transform>> bearParent_;
};
