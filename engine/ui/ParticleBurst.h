// Short bursts of particles for touch, right-answer and wrong-answer effects.
// Emit(position, count) throws `count` particles out of a world point: each lives a random
// time in [lifetimeMin, lifetimeMax], leaves at a random speed in [speedMin, speedMax]
// along a random direction within `spread` degrees around `angle` (90 = up; 360 = every
// way), falls with `gravity`, turns at up to `spin` degrees a second, and goes from
// startColor/startSize to endColor/endSize over its life. Speeds, gravity and sizes are in
// the object's local units (canvas units on a canvas), so an effect looks the same
// wherever it is placed. Particles live in world space: moving the emitter does not drag
// the ones already out. Time is game time unless useUnscaledTime.
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Graphic.h"

namespace tv {

class ParticleBurst : public Graphic {
 public:
  SpriteName sprite = "shape:circle";
  int burstCount = 20;
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 200, speedMax = 600;
  float angle = 90, spread = 360;
  Vec2 gravity{0, -900};
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  float startSize = 24, endSize = 8;
  float spin = 0;
  bool emitOnEnable = false;
  bool useUnscaledTime = false;
  int maxParticles = 500;

  ParticleBurst() { raycastTarget = false; }

  // Emits at a world position.
  void Emit(Vec3 worldPosition, int count);
  // Emits `count` at the object's own position (burstCount when count <= 0).
  void EmitHere(int count);
  void Play() { EmitHere(burstCount); }
  void Clear() { particles_->clear(); }
  int aliveCount() const { return static_cast<int>(particles_->size()); }
  bool IsAlive() const { return !particles_->empty(); }

  void OnEnable() override {
    if (emitOnEnable) Play();
  }
  void Update() override;
  // Advances every particle by dt seconds (what Update does each frame).
  void Simulate(float dt);
  void Draw(RenderContext& ctx) override;
  bool HitTest(Vec3) const override { return false; }

  struct Particle {
    Vec3 position, velocity;  // world units
    float age = 0, life = 1;
    float rotation = 0, spin = 0;
    float unit = 1;  // world units per local unit at emission
  };
  const std::vector<Particle>& particles() const { return particles_.value; }

 private:
  RuntimeOnly<std::vector<Particle>> particles_;
};

}  // namespace tv
