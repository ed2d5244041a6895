// A 2D rigid body. It gathers the solid colliders on its object and its children, is moved
// by the physics step (50 Hz) and writes its pose back to the transform after each step.
// Moving the transform by code teleports the body (velocity kept).
//
// The public fields may be changed at any time; they take effect before the next step
// (the setters below take effect at once).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;

namespace tv {

class PhysicsSystem;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Bits of Rigidbody2D::constraints.
namespace RigidbodyConstraints2D {
constexpr int None = 0;
constexpr int FreezePositionX = 1;
constexpr int FreezePositionY = 2;
constexpr int FreezePosition = 3;
constexpr int FreezeRotation = 4;
constexpr int FreezeAll = 7;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  float drag = 0;          // linear damping
  float angularDrag = 0.05f;
  int constraints = RigidbodyConstraints2D::None;
  bool simulated = true;   // false: no movement, no contacts, no triggers
  bool continuous = false; // swept collision for fast bodies
  bool startKinematic = false;  // template field "isKinematic"

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  void SetBodyType(RigidbodyType2D t);
  bool freezeRotation() const { return (constraints & RigidbodyConstraints2D::FreezeRotation) != 0; }
  void SetFreezeRotation(bool f);
  void SetGravityScale(float g);
  void SetMass(float m);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degPerSec);
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  Vec2 position() const;
  float rotation() const;  // degrees
  void SetPosition(Vec2 p);   // teleport
  void SetRotation(float deg);
  // Moves there during the next step (a kinematic body sweeps, pushing what it meets).
  void MovePosition(Vec2 p);
  void MoveRotation(float deg);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  friend class Collider2D;
  void ApplySettings();
  void UpdateMass();
  void DestroyBody();
  struct State {
    b2Body* body = nullptr;
    uint32_t syncedVersion = 0;  // transform version the body was last matched with
    bool registered = false;
    bool hasMove = false, hasMoveRot = false;
    Vec2 moveTarget;
    float moveRotTarget = 0;
    Vec2 savedVelocity;
    float savedAngular = 0;
    bool restoreVelocity = false;
    Vec2 frozenPos;
    // Values last pushed to the body.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1, mass = 1, drag = 0, angularDrag = 0;
    int constraints = 0;
    bool simulated = true, continuous = false;
    Vec2 pendingVelocity;
    float pendingAngular = 0;
  };
  RuntimeOnly<State> st_;
};

}  // namespace tv
