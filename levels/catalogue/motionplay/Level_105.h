// "Which way does the smoke go?": an electric train speeds past under its wires; the
// answer buttons are wired in the template to the base's RightAnswer / WrongAnswer.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "levels/framework/BaseLevel.h"

class Level_105 : public BaseLevel {};

// Pushes its body along its own forward axis every physics step.
class Level_105_Player : public tv::Component {
 public:
  float thrust = 0;  // a template value
  tv::Ref<tv::Rigidbody3D> rb;

  void Awake() override;
  void FixedUpdate() override;
};
