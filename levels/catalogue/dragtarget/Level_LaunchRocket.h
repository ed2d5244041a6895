// The rocket on its pad needs fire: drag the campfire's flame under the nozzle and it lifts
// off. The launch button beside it does nothing of the kind.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_LaunchRocket : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;        // world units from the spot under the nozzle
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kLiftY = 100.f;       // the rocket's local y after lift-off
  static constexpr float kLiftSeconds = 0.5f;

  tv::Ref<tv::Transform> tfRocket;
  tv::Ref<tv::Transform> tfCheckDone;  // under the nozzle, a child of the rocket
  tv::Ref<DragUI> fire;                // the flame

  void OnFrame() override;

 private:
  bool isDone = false;
};
