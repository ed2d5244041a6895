// 2D physics for the game: the scene queries (ray casts, overlaps), layer rules,
// gravity, and the records handed to collision callbacks.
//
// World units are the engine's world units (the camera is 10 units tall); user-interface
// objects under the scaled canvas take part through their world-space corners.
//
// Layer masks: bit (1 << layer) of GameObject::layer.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace tv {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct Bounds {
  Vec3 center, extents;
  Vec3 size() const { return extents * 2.f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool Contains(Vec3 p) const {
    return std::fabs(p.x - center.x) <= extents.x && std::fabs(p.y - center.y) <= extents.y &&
           std::fabs(p.z - center.z) <= extents.z;
  }
};

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // points from the other collider towards the one receiving the callback
  float separation = 0;
};

// What OnCollisionEnter2D/Exit2D receive. `collider` and `gameObject` are the other side;
// `otherCollider` is the receiver's own collider. Valid for the duration of the callback.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // the other side's body, if any
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if any
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vec2 relativeVelocity;  // other's velocity minus the receiver's, when they met
  std::vector<ContactPoint2D> contacts;  // empty on exit
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast length
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Queries see trigger colliders unless this is false.
  static inline bool queriesHitTriggers = true;
  // A ray that starts inside a collider hits it at distance 0.
  static inline bool queriesStartInColliders = true;

  static Vec2 gravity();
  static void SetGravity(Vec2 g);
  static constexpr Vec2 kDefaultGravity{0, -9.81f};

  // Closest hit along the ray (direction need not be unit length; distance is in world units).
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers);
  // Every collider on the ray, nearest first (one hit per collider).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kDefaultRaycastLayers);

  // Layer pairs that neither collide nor trigger (symmetric).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Pushes moved transforms into the physics world now (queries do this themselves).
  static void SyncTransforms();
  // Back to the defaults: gravity, layer rules, query switches (also done by World::Clear).
  static void ResetSettings();
};

}  // namespace tv
