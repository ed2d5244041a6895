// A point body in three dimensions: velocity, mass, drag and gravity, integrated every
// physics step (semi-implicit Euler) after all FixedUpdate calls of that step, so a force
// added in FixedUpdate acts in the same step. It writes the transform's world position
// (z included); moving the transform by code moves the body. It has no collisions.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tv {

enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

class Rigidbody3D final : public Component {
 public:
  static inline Vec3 gravity{0, -9.81f, 0};

  Vec3 velocity;
  float mass = 1;
  float drag = 0;
  bool useGravity = true;
  bool isKinematic = false;  // kinematic: not integrated, forces ignored

  Vec3 position() const;
  void SetPosition(Vec3 p);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // The force gathered for the coming step.
  Vec3 pendingForce() const { return force_; }

  void OnEnable() override;
  void OnDisable() override;

  // One step of dt seconds (called by the physics system).
  void Integrate(float dt);

 private:
  Vec3 force_;  // Force and Acceleration*mass, cleared after each step
};

}  // namespace tv
