// "Swat the fly": a fly loops round the kitchen along a path of checkpoints; one tap on it
// swats it. There is no wrong answer, only a quick hand.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_KillFly;

// The flying target: moves towards its current checkpoint at `speed` world units a second,
// never past it, and takes the next one (wrapping round) once within kReach of it.
class Level_KillFly_R : public tv::Component {
 public:
  static constexpr float kReach = 0.2f;  // world units

  std::vector<tv::Ref<tv::Transform>> checkPoints;
  int currentCheckPoint = 0;
  float speed = 0;  // template value
  bool isDie = false;

  void Update() override;
  // Stops the target where it is.
  void Die() { isDie = true; }
};

class Level_KillFly : public BaseLevel {
 public:
  tv::Ref<Level_KillFly_R> rObj;
  // The swatted fly's picture (shown when it is hit).
  tv::Ref<tv::GameObject> imgHit;

  // The fly's click: once only.
  void ClickR();

 private:
  tv::RuntimeOnly<bool> isEnd;
};
