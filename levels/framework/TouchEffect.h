// A spark under every finger that lands on the screen, drawn over everything. Nothing is
// emitted while the game is paused (time scale 0). Kept across scene loads.
//
// One per game: TouchEffect::Instance() finds it or makes one with a default spark.
#pragma once
#include "core/Managers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ParticleBurst.h"

class TouchEffect : public Manager<TouchEffect> {
 public:
  // ---- Template value ----
  tv::Ref<tv::ParticleBurst> touchEffect;

  // Over the answer bursts and every screen.
  static constexpr int kSortingOrder = 32000;

  // Shows or hides the spark's object.
  void SetActive(bool active);
  // Where the last spark went (z = 0).
  tv::Vec3 lastEffectPosition() const { return _effectPos.value; }

  void Awake() override;
  void Update() override;

 private:
  void EnsureBurst();
  tv::RuntimeOnly<tv::Vec3> _effectPos;
};
