// "Get the dinosaur to the flag": a runner. The dinosaur runs on its own and the jump button
// makes it hop, but the tree is too tall to jump: running into it is wrong and the game stops
// until start is pressed again. A swipe across the tree cuts it down.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_JumpGame;

// On the dinosaur: the jump, the ground check and what it runs into.
class Level_JumpGame_Dinosaurs : public tv::Component {
 public:
  static constexpr int kGroundMask = 1 << 8;  // the ground is on layer 8
  static constexpr float kFeetRadius = 0.05f;
  static constexpr tv::Vec2 kJumpForce{141.42136f, 141.42136f};  // 200 at 45 degrees

  tv::Ref<tv::BoxCollider2D> boxDinosaurs;
  tv::Ref<Level_JumpGame> level;
  tv::Ref<tv::Transform> rectTransform;
  tv::Ref<tv::Rigidbody2D> rb2D;
  tv::Ref<tv::Transform> checkGround;
  bool isJump = false;

  void Jump();
  void Update() override;
  void OnCollisionEnter2D(const tv::Collision2D& collision) override;
  void OnTriggerEnter2D(tv::Collider2D* other) override;

 private:
  void Touched(tv::GameObject* other);
  tv::RuntimeOnly<bool> airborne_;
};

class Level_JumpGame : public BaseLevel {
 public:
  tv::Ref<tv::Button> btStart;
  std::string sprStart, sprRestart;
  tv::Ref<tv::GameObject> panelStart, Tree;
  tv::Ref<tv::Transform> dinos;
  tv::Ref<tv::Button> btnJump;

  void OnFirstFrame() override;
  void OnFrame() override;
  void StartLevel() override;
  void WrongAnswer() override;
  void onClickStart();
  // For template events: stop the game and count a wrong answer / let the time run and win.
  void CheckWrongAnswer();
  void CheckRightAnswer();

 private:
  void CheckCutTree();
  void ShowStart(const std::string& sprite);
  tv::RuntimeOnly<tv::Vec3> dinoStart_, pressPoint_;
};
