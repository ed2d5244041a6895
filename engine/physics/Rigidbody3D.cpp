/*
 * Forces either gather in force_ or change velocity at once, and Integrate turns both into a new
 * transform position each step; enabling and disabling adds the body to the PhysicsSystem and
 * takes it out.
 */
#include "engine/physics/Rigidbody3D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsSystem.h"

namespace tv {

Vec3 Rigidbody3D::position() const { return transform() ? transform()->position() : Vec3{}; }

void Rigidbody3D::SetPosition(Vec3 p) {
  if (transform()) transform()->SetPosition(p);
}

void Rigidbody3D::AddForce(Vec3 f, ForceMode mode) {
  if (isKinematic) return;
  float m = std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    // Multiplied by the mass because Integrate divides by it again, so the resulting acceleration
    // does not depend on mass.
    case ForceMode::Acceleration: force_ += f * m; break;
    case ForceMode::Impulse: velocity += f / m; break;
    case ForceMode::VelocityChange: velocity += f; break;
  }
}

void Rigidbody3D::OnEnable() { PhysicsSystem::Get().Add(this); }

void Rigidbody3D::OnDisable() {
  PhysicsSystem::Get().Remove(this);
  force_ = {};
}

void Rigidbody3D::Integrate(float dt) {
  Vec3 f = force_;
  // Cleared before the early return, so force gathered before the body became kinematic is not
  // released later.
  force_ = {};
  if (isKinematic || !transform()) return;
  Vec3 a = f / std::max(mass, 1e-6f);
  if (useGravity) a += gravity;
  velocity += a * dt;
  // For positive dt the factor stays between 0 and 1, so strong drag slows the body without
  // reversing it: drag 2 with dt 0.5 halves the velocity.
  if (drag > 0) velocity *= 1.0f / (1.0f + drag * dt);
  transform()->SetPosition(transform()->position() + velocity * dt);
}

TOLVARY_COMPONENT(Rigidbody3D, void, TV_FIELDS(velocity, mass, drag, useGravity, isKinematic));

}  // namespace tv
