/*
 * Mirrors a component's settings onto a Box2D body that exists only while the component is
 * enabled. OnEnable builds the body from the public fields and the transform, and OnDisable
 * destroys it; both then re-sync the colliders below so they attach to the right body. The state
 * in st_ remembers the values last pushed, and ApplySettings compares the fields with them and
 * forwards only the differences. Without a body, velocities are parked in st_ for the next
 * OnEnable, while forces are dropped. Angles are degrees on this side and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace tv {

namespace {
b2BodyType ToB2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (!st_->body && !st_->registered) return;
  auto& ps = PhysicsSystem::Get();
  if (st_->body) {
    // Contacts that end because the object is being destroyed must raise no exit events.
    PhysicsSystem::Silent quiet;
    ps.DestroyBody(st_->body);
    st_->body = nullptr;
  }
  ps.Remove(this);
}

void Rigidbody2D::Awake() {
  // A false flag leaves bodyType alone, so a body set to Static stays Static.
  if (startKinematic) bodyType = RigidbodyType2D::Kinematic;
}

void Rigidbody2D::OnEnable() {
  auto& ps = PhysicsSystem::Get();
  if (ps.world().IsLocked()) return;
  Transform* t = transform();
  Vec3 p = t->position();
  b2BodyDef bd;
  bd.type = ToB2Type(bodyType);
  bd.position.Set(p.x, p.y);
  bd.angle = t->eulerAngles().z * kDeg2Rad;
  bd.linearVelocity = ToB2(st_->pendingVelocity);
  bd.angularVelocity = st_->pendingAngular * kDeg2Rad;
  bd.gravityScale = gravityScale;
  bd.linearDamping = drag;
  bd.angularDamping = angularDrag;
  bd.fixedRotation = freezeRotation();
  bd.bullet = continuous;
  bd.enabled = simulated;
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  auto& s = *st_;
  s.body = ps.world().CreateBody(&bd);
  s.type = bodyType;
  s.gravityScale = gravityScale;
  s.drag = drag;
  s.angularDrag = angularDrag;
  s.constraints = constraints;
  s.simulated = simulated;
  s.continuous = continuous;
  // Marks the current transform as already matched, so the starting pose does not count as a move.
  s.syncedVersion = t->version();
  // Move requests made before enabling are discarded here.
  s.hasMove = s.hasMoveRot = s.restoreVelocity = false;
  // Also fills s.mass, the one cached setting not copied above.
  UpdateMass();
  ps.Add(this);
  s.registered = true;
  // Solid colliders here and below join this body now.
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(false)) ps.SyncCollider(c);
}

void Rigidbody2D::OnDisable() {
  auto& ps = PhysicsSystem::Get();
  // Clearing these makes a re-enabled body start at rest, unless a velocity is set while it is
  // disabled.
  st_->pendingVelocity = {};
  st_->pendingAngular = 0;
  DestroyBody();
  ps.Remove(this);
  st_->registered = false;
  // Colliders that stay active get bodies of their own.
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(false))
    if (c->isActiveAndEnabled()) ps.SyncCollider(c);
  // Comes last, so event handlers run after the colliders have been re-homed.
  ps.DispatchIfIdle();
}

void Rigidbody2D::DestroyBody() {
  if (!st_->body) return;
  PhysicsSystem::Get().DestroyBody(st_->body);
  st_->body = nullptr;
}

void Rigidbody2D::ApplySettings() {
  b2Body* b = st_->body;
  // Box2D refuses these changes during a step. The cached values stay old, so a later call still
  // finds the difference.
  if (!b || PhysicsSystem::Get().world().IsLocked()) return;
  auto& s = *st_;
  bool wake = false;
  if (bodyType != s.type) {
    // Box2D drops the body's contacts on a type change; pairs that still touch are not
    // reported as leaving.
    PhysicsSystem::Rebuild guard;
    b->SetType(ToB2Type(bodyType));
    s.type = bodyType;
    // SetType recomputes mass from the fixtures, so the configured mass has to be put back.
    UpdateMass();
    wake = true;
  }
  if (gravityScale != s.gravityScale) {
    b->SetGravityScale(gravityScale);
    s.gravityScale = gravityScale;
    wake = true;
  }
  if (drag != s.drag) {
    b->SetLinearDamping(drag);
    s.drag = drag;
    wake = true;
  }
  if (angularDrag != s.angularDrag) {
    b->SetAngularDamping(angularDrag);
    s.angularDrag = angularDrag;
    wake = true;
  }
  if (constraints != s.constraints) {
    // Only the rotation bit reaches Box2D here. Going from None to FreezePosition (3) just updates
    // the cache and wakes the body.
    if (b->IsFixedRotation() != freezeRotation()) {
      b->SetFixedRotation(freezeRotation());
      // SetFixedRotation also resets the mass data.
      UpdateMass();
    }
    s.constraints = constraints;
    wake = true;
  }
  if (continuous != s.continuous) {
    b->SetBullet(continuous);
    s.continuous = continuous;
  }
  // False if a branch above already ran UpdateMass, which stores the mass.
  if (mass != s.mass) {
    UpdateMass();
    wake = true;
  }
  if (simulated != s.simulated) {
    b->SetEnabled(simulated);
    s.simulated = simulated;
  }
  if (wake && b->GetType() != b2_staticBody) b->SetAwake(true);
}

void Rigidbody2D::UpdateMass() {
  b2Body* b = st_->body;
  // Stores the raw value, not the clamped one, so a mass of 0 does not look changed on every call.
  st_->mass = mass;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Mass is set on the body; the colliders only give the spread (centre and inertia).
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float m = std::max(mass, 1e-4f);
  // Inertia scales with mass for the same shape: fixtures giving mass 4 and inertia 2, with mass
  // set to 1, end up with inertia 0.5. With no fixture mass there is nothing to scale.
  if (md.mass > 0) md.I *= m / md.mass;
  md.mass = m;
  b->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  // The field is written first, so without a body the choice still counts at the next OnEnable.
  bodyType = t;
  ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool f) {
  if (f) constraints |= RigidbodyConstraints2D::FreezeRotation;
  else constraints &= ~RigidbodyConstraints2D::FreezeRotation;
  ApplySettings();
}

void Rigidbody2D::SetGravityScale(float g) {
  gravityScale = g;
  ApplySettings();
}

void Rigidbody2D::SetMass(float m) {
  mass = m;
  ApplySettings();
}

Vec2 Rigidbody2D::velocity() const {
  return st_->body ? FromB2(st_->body->GetLinearVelocity()) : st_->pendingVelocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (b2Body* b = st_->body) {
    b->SetLinearVelocity(ToB2(v));
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  } else {
    st_->pendingVelocity = v;
  }
}

float Rigidbody2D::angularVelocity() const {
  return st_->body ? st_->body->GetAngularVelocity() * kRad2Deg : st_->pendingAngular;
}

void Rigidbody2D::SetAngularVelocity(float deg) {
  if (b2Body* b = st_->body) {
    b->SetAngularVelocity(deg * kDeg2Rad);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  } else {
    // Parked in degrees; OnEnable converts it.
    st_->pendingAngular = deg;
  }
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
  ApplySettings();  // a mass or type just set counts
  b2Body* b = st_->body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // An impulse changes velocity at once: 6 on mass 2 adds 3. A force of 6 acts over the step,
  // adding 6 / 2 * 0.02 = 0.06 at 50 Hz.
  if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(f), true);
  else b->ApplyForceToCenter(ToB2(f), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode2D mode) {
  ApplySettings();
  b2Body* b = st_->body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Off-centre pushes also turn the body: (0, 2) applied 3 to the right of the centre of mass
  // gives a torque of 3 * 2 = 6, counter-clockwise.
  if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(f), ToB2(p), true);
  else b->ApplyForce(ToB2(f), ToB2(p), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  ApplySettings();
  b2Body* b = st_->body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
  else b->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
  // The body wins over the transform, so a transform just moved by code shows up here only after
  // the two are matched.
  if (st_->body) return FromB2(st_->body->GetPosition());
  return transform() ? transform()->position().xy() : Vec2{};
}

float Rigidbody2D::rotation() const {
  if (st_->body) return st_->body->GetAngle() * kRad2Deg;
  return transform() ? transform()->eulerAngles().z : 0.f;
}

void Rigidbody2D::SetPosition(Vec2 p) {
  Transform* t = transform();
  Vec3 cur = t->position();
  t->SetPosition({p.x, p.y, cur.z});
  if (b2Body* b = st_->body) {
    // During a step only the transform is changed, and syncedVersion is left as it was.
    if (PhysicsSystem::Get().world().IsLocked()) return;
    b->SetTransform(ToB2(p), b->GetAngle());
    b->SetAwake(b->GetType() != b2_staticBody);
    // Read after the transform write, so this teleport is not taken for a second, outside move.
    st_->syncedVersion = t->version();
  }
}

void Rigidbody2D::SetRotation(float deg) {
  Transform* t = transform();
  Vec3 e = t->eulerAngles();
  t->SetEulerAngles({e.x, e.y, deg});
  if (b2Body* b = st_->body) {
    if (PhysicsSystem::Get().world().IsLocked()) return;
    b->SetTransform(b->GetPosition(), deg * kDeg2Rad);
    b->SetAwake(b->GetType() != b2_staticBody);
    st_->syncedVersion = t->version();
  }
}

void Rigidbody2D::MovePosition(Vec2 p) {
  // Only records the target for the step; a later call before then replaces it.
  st_->hasMove = true;
  st_->moveTarget = p;
}

void Rigidbody2D::MoveRotation(float deg) {
  st_->hasMoveRot = true;
  st_->moveRotTarget = deg;
}

bool Rigidbody2D::IsSleeping() const { return st_->body && !st_->body->IsAwake(); }
void Rigidbody2D::WakeUp() { if (st_->body) st_->body->SetAwake(true); }
void Rigidbody2D::Sleep() { if (st_->body) st_->body->SetAwake(false); }

// The template's isKinematic fills startKinematic, which is read only in Awake; later changes go
// through bodyType.
TOLVARY_COMPONENT(Rigidbody2D, void,
    TV_FIELDS(bodyType, gravityScale, mass, drag, angularDrag, constraints, simulated, continuous)
    TV_METHODS(WakeUp)
    .Field("isKinematic", &Rigidbody2D::startKinematic));

}  // namespace tv
