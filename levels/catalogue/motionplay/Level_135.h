// "Five gifts": a side-scrolling runner. The left and right buttons (or arrow keys) scroll
// the world under the runner, the jump button (or Space) jumps the cacti. Only four gifts
// lie on the way; the fifth comes out of the big coin after three taps on it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_135;

// The runner: jumps, lands on the ground (tag "Ground"), dies on an obstacle (tag
// "Objects") and picks up gifts (tag "Finish").
class Level_135_Player : public tv::Component {
 public:
  tv::Ref<Level_135> controller;
  float speedJump = 0;  // the jump's force (a template value)
  tv::Ref<tv::Rigidbody2D> rb;
  bool isJumping = false;
  bool isDie = false;

  void Jump();
  void Die();

  void Awake() override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
  void OnCollisionEnter2D(const tv::Collision2D& collision) override;
};

// A thing of the runner's world; `isRewards` marks the gifts (nothing reads it).
class Level_135_Object : public tv::Component {
 public:
  bool isRewards = false;
};

class Level_135 : public BaseLevel {
 public:
  static constexpr float kWorldSpeed = 2.f;  // world units a second
  static constexpr int kGifts = 5;
  static constexpr int kCoinTaps = 3;
  static constexpr float kGiftOutX = -125.f;
  static constexpr float kGiftOutSeconds = 0.5f;

  tv::Ref<Level_135_Player> player;
  tv::Ref<tv::GameObject> restatPanel;
  tv::Ref<tv::Transform> mapObj;
  tv::Ref<tv::Transform> imgPlayer;
  tv::Ref<tv::Animator> anim;
  std::vector<tv::Ref<tv::Image>> lsGifts;
  std::string spGift;
  tv::Ref<tv::Transform> giftPlayer;

  void OnFirstFrame() override;
  void OnFrame() override;

  void BtnLeft();
  void BtnNotMoveLeft();
  void BtnRight();
  void BtnNotMoveRight();
  void Jump();
  void GetCoin();
  void RestartLevel();

  // The runner picked up a gift.
  void CheckDoneLevel();
  void PlayerDie();

  int numObjectPass() const { return numObjectPass_; }
  int countOnclick() const { return countOnclick_; }
  bool isPlayerDie() const { return isPlayerDie_; }

 private:
  void ReadKeys();

  bool isMoveLeft = false;
  bool isMoveRight = false;
  bool isPlayerDie_ = false;
  int numObjectPass_ = 0;
  int countOnclick_ = 0;
};
