// An effect that hides itself: the object deactivates timeLife seconds after it was enabled.
// Enabling it again starts the count again.
#pragma once
#include "engine/core/Component.h"

class DisableMe : public tv::Component {
 public:
  float timeLife = 1.f;  // seconds (game time)
  float timer = 0;

  void OnEnable() override { timer = 0; }
  void Update() override;
};
