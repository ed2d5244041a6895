// "Help the frog across": a jumping game. Obstacles slide in from the right one after
// another; tapping the frog (or Space) makes it jump. A hit ends the run under a restart
// panel; once all but the last obstacle have passed, the frog is through.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Animation.h"
#include "levels/framework/BaseLevel.h"

class Level_FrogJumpGame;

// One obstacle (tag "Objects"): slides left until it is well past the screen's left edge.
class Level_FrogJumpGame_Object : public tv::Component {
 public:
  tv::Ref<Level_FrogJumpGame> controller;
  float speedMove = 0;     // world units a second (a template value)
  tv::Vec3 posCheckDone;   // the screen's bottom-left corner in the world, set by Init

  void Init(Level_FrogJumpGame* level, tv::Vec3 checkPoint);
  void Update() override;
};

// The frog: jumps off the ground (tag "Ground"), dies on an obstacle.
class Level_FrogJumpGame_Player : public tv::Component {
 public:
  tv::Ref<Level_FrogJumpGame> controller;
  float speedJump = 0;  // the jump's upward force (a template value)
  tv::Ref<tv::Rigidbody2D> rb;
  bool isJumping = false;
  bool isDie = false;
  tv::Ref<tv::SkeletonAnimation> animPlayer;

  void Jump();
  void Update() override;
  void OnCollisionEnter2D(const tv::Collision2D& collision) override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};

class Level_FrogJumpGame : public BaseLevel {
 public:
  static constexpr float kFirstRelease = 0.7f;
  static constexpr float kReleaseInterval = 1.1f;
  static constexpr float kPassedBehind = 3.f;  // world units left of the screen's left edge

  std::vector<tv::Ref<Level_FrogJumpGame_Object>> objectPrefab;
  tv::Ref<Level_FrogJumpGame_Player> player;
  tv::Ref<tv::GameObject> restatPanel;
  // Shown when the frog is through (a template value; optional).
  tv::Ref<tv::GameObject> winObj;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RestartLevel();

  // Called by the obstacles and the frog.
  void ObjectPassed(Level_FrogJumpGame_Object* object);
  void PlayerDie();
  bool IsPlayerDie() const { return *playerDie_; }
  int PassedCount() const { return *passed_; }
  int ReleasedCount() const { return *released_; }

 private:
  void Done();
  tv::RuntimeOnly<float> timer_, interval_;
  tv::RuntimeOnly<int> released_, passed_;
  tv::RuntimeOnly<bool> done_, playerDie_;
};
