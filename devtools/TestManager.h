// Logs the accelerometer every frame (a developer aid, placed in a scene by hand).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TestManager : public tv::Component {
 public:
  static constexpr float kShakeSquaredLength = 5.f;

  tv::Vec3 shakeDir;
  tv::Vec3 dir;

  // Logs a shake when the squared length of the acceleration is at least 5. Returns whether.
  bool CheckShakeTrigger();
  void Update() override;
};
