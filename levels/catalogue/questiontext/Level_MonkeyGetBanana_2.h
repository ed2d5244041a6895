// The banana hangs too high for the monkey. The question's last line can be dragged: laid
// on the ground it becomes a lift that takes the monkey up to the banana.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_MonkeyGetBanana_2 : public BaseLevel {
 public:
  static constexpr float kStep = 0.01f;      // world units a frame while a side is held
  static constexpr float kReach = 0.2f;      // world units
  static constexpr float kJumpForce = 130.f;
  static constexpr float kCarrySeconds = 0.5f;

  tv::Ref<tv::Rigidbody2D> monkeyRigi;
  tv::Ref<tv::Transform> legMonkey, posEnd, posGround, limitLeft, limitRight;
  tv::Ref<DragUI> TextDrag;  // the question's line that becomes the lift
  tv::Ref<tv::Transform> posFinishText, posEndText;

  void OnFrame() override;
  void OnEnterLeft(bool held) { left_ = held; }
  void OnEnterRight(bool held) { right_ = held; }
  void JumpMonkey();

  bool Carrying() const { return isMonkeyMoveOnText_; }

 private:
  void StartCarry();

  bool left_ = false, right_ = false;
  bool isMonkeyMoveOnText_ = false, ended_ = false;
};
