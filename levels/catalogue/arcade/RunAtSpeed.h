// Keeps a body running along x at a steady speed (its fall and jumps untouched): the
// runner's own legs, set up in a template.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"

class RunAtSpeed : public tv::Component {
 public:
  tv::Ref<tv::Rigidbody2D> body;  // the Rigidbody2D on this object when not set
  float speed = 0;                // world units a second (negative: to the left)

  void FixedUpdate() override;
};
