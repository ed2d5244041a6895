// Constant spin: 100 degrees a second about the y axis (a coin turning on its edge).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Rotate : public tv::Component {
 public:
  static constexpr float kDegreesPerSecond = 100.f;
  tv::Vec3 angle;  // the Euler angles shown, taken from the object before the first frame

  void Start() override;
  void Update() override;
};
