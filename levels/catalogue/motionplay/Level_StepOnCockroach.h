// "Step on the cockroach": the foot swings from side to side above the floor; a tap
// anywhere stomps. A stomp that lands on the cockroach alone wins; one that touches
// anything else is wrong, and the foot swings on.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_StepOnCockroach : public BaseLevel {
 public:
  static constexpr float kStompY = -165.f;  // the foot's local y at the bottom of a stomp
  static constexpr float kStompSeconds = 0.25f;  // down, and again up
  static constexpr float kSwingRate = 10.f;
  static constexpr float kTurnDistance = 0.05f;  // world units from an end

  tv::Ref<tv::Transform> tfFoot;
  tv::Ref<tv::Transform> tfLeft, tfRight;
  tv::Ref<tv::Image> imgGian;
  std::string spGian;  // the squashed cockroach

  void StartLevel() override;
  void OnFrame() override;

  // From the foot's trigger.
  void FootTouched(tv::Collider2D* other);

  bool isPause() const { return isPause_; }
  bool isLeft() const { return isLeft_; }

 private:
  void MoveFoot();
  void Attack();
  void SetGian();

  bool isPause_ = false;
  bool isLeft_ = false;
  bool isDone = false;
  bool isFaild = false;
  bool waitingForWin = false;
};

// On the foot: passes what the sole touches to the level.
class Level_StepOnCockroach_Object : public tv::Component {
 public:
  tv::Ref<Level_StepOnCockroach> levelCurrent;

  void OnTriggerEnter2D(tv::Collider2D* other) override {
    if (levelCurrent) levelCurrent->FootTouched(other);
  }
};
