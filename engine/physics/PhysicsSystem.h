// The physics world behind Rigidbody2D, the colliders and Rigidbody3D (engine-internal).
//
// Each physics step: rigid bodies moved by their transforms are teleported, colliders are
// matched with their transforms (shapes rebuilt when scale or size changed), the Box2D
// world steps, bodies write their pose back, and the contact events gathered during the
// step are delivered. Events also come from disabling a collider (exit), delivered at once
// when no step or delivery is running.
//
// Box2D only makes contacts when one body is dynamic, so every trigger has its own
// dynamic sensor body with gravity 0 that follows its transform; solid colliders without
// a Rigidbody2D sit on kinematic bodies. Fixtures are rebuilt (shape, owner, trigger
// flag, body type changes) under a Rebuild guard: an exit caused only by a rebuild waits
// one step and is dropped when the pair touches again.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace tv {

class Rigidbody2D;
class Rigidbody3D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

class PhysicsSystem final : public System, public b2ContactListener, public b2ContactFilter {
 public:
  static PhysicsSystem& Get();
  b2World& world() { return *world_; }

  void FixedStep(float dt) override;
  void Reset() override;
  void ObjectDestroyed(Object* obj) override;

  void Add(Rigidbody2D* rb);
  void Remove(Rigidbody2D* rb);
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void Add(Rigidbody3D* rb);
  void Remove(Rigidbody3D* rb);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  // Bodies follow moved transforms, colliders their shapes.
  void SyncTransforms();
  void SyncCollider(Collider2D* c);
  // Removes a collider's fixtures (and own body). `rebuild`: churn, not a real exit.
  void DestroyFixtures(Collider2D* c, bool rebuild);
  // Forgets fixtures that went with a destroyed body (no Box2D calls).
  void DropFixtures(Collider2D* c);
  void DestroyBody(b2Body* body);
  // Wakes the bodies touching `body` (it moved or is going away).
  static void WakeTouching(b2Body* body);
  // Delivers queued events now unless a step or a delivery is running.
  void DispatchIfIdle();

  struct Rebuild {
    Rebuild() { ++Get().rebuild_; }
    ~Rebuild() { --Get().rebuild_; }
    Rebuild(const Rebuild&) = delete;
    Rebuild& operator=(const Rebuild&) = delete;
  };
  // Contacts ending while this is held produce no events at all (teardown).
  struct Silent {
    Silent() { ++Get().silent_; }
    ~Silent() { --Get().silent_; }
    Silent(const Silent&) = delete;
    Silent& operator=(const Silent&) = delete;
  };

  bool LayersCollide(int a, int b) const;
  void SetIgnoreLayers(int a, int b, bool ignore);
  void ResetLayers();
  bool IsTouching(const Collider2D* a, const Collider2D* b) const;

  // b2ContactListener / b2ContactFilter
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  PhysicsSystem();
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    Kind kind;
    Ref<Collider2D> a, b;
    Vec2 velA, velB;
    Vec2 normal;  // from a to b
    int pointCount = 0;
    Vec2 points[2];
    float separations[2] = {0, 0};
  };
  struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct Pair {
    Ref<Collider2D> a, b;
    int count = 0;
    bool trigger = false;
    int limbo = 0;  // steps left before a rebuild's exit becomes real; 0 = not in limbo
  };
  static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
  void Queue(Kind k, Collider2D* a, Collider2D* b, b2Contact* contact);
  void Deliver(const Event& e);
  void DeliverSide(const Event& e, Collider2D* self, Collider2D* other, bool selfIsA);
  void Dispatch();
  void ResolveLimbo();
  void PreStepBodies(float dt);
  void PostStepBodies(float dt);

  b2World* world_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody3D*> bodies3d_;
  std::vector<Event> queue_;
  std::unordered_map<PairKey, Pair, PairHash> pairs_;
  uint32_t ignore_[32] = {};
  int rebuild_ = 0;
  int silent_ = 0;
  bool stepping_ = false;
  bool dispatching_ = false;
};

}  // namespace tv
