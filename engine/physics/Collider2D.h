// 2D colliders. A collider takes part in physics while it is enabled on an active object.
//
// Which physics body holds it:
//  - a solid collider with a Rigidbody2D on its object or a parent is part of that body;
//  - a solid collider without one gets a body of its own that follows its transform
//    (moved by code, drags, tweens or a parent), so rigid bodies bump into it;
//  - a trigger always gets a sensor body of its own that follows its transform, so a
//    trigger fires against anything, including other objects without a Rigidbody2D
//    (a dragged picture over a target).
// The shape follows scale and rect size changes. Triggers and collisions are reported to
// every component of both objects (and of the Rigidbody2D's object for child colliders).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

class b2Body;
class b2Fixture;

namespace tv {

class Rigidbody2D;
class PhysicsSystem;

// One convex piece of a collider's outline.
struct ColliderShape {
  enum Kind : uint8_t { kCircle, kPolygon, kEdge };
  Kind kind = kPolygon;
  int count = 0;  // points used (circle: 1, edge: 2, polygon: 3..8)
  Vec2 pts[8];
  float radius = 0;
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;  // in the object's local units (canvas units for user-interface objects)
  float friction = 0.4f;
  float bounciness = 0;

  // The Rigidbody2D on this object or the nearest parent (null when none is active).
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shape.
  Bounds bounds() const;
  // True when the world point lies inside the collider (false while it is not simulated).
  bool OverlapPoint(Vec2 worldPoint) const;
  // True while this collider and `other` touch (solid contact or trigger overlap).
  bool IsTouching(const Collider2D* other) const;

  // The outline in world space, split into convex pieces.
  std::vector<ColliderShape> WorldShapes() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void BuildWorldShapes(std::vector<ColliderShape>& out) const = 0;
  // Shape helpers for the subclasses (all points in world space).
  static void AddPolygon(std::vector<ColliderShape>& out, std::vector<Vec2> pts);
  static void AddCircle(std::vector<ColliderShape>& out, Vec2 center, float radius);
  static void AddEdges(std::vector<ColliderShape>& out, const std::vector<Vec2>& pts);
  // World points of a local-space point list (offset added).
  std::vector<Vec2> ToWorld(const std::vector<Vec2>& local) const;

 private:
  friend class PhysicsSystem;
  friend class Rigidbody2D;
  struct State {
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr;       // for triggers and for colliders without a Rigidbody2D
    Ref<Rigidbody2D> fixtureOwner;   // the body that holds the fixtures when it is a Rigidbody2D
    Ref<Rigidbody2D> attached;       // attachedRigidbody when last built
    std::vector<ColliderShape> localShapes;  // in the holding body's frame, as built
    bool builtTrigger = false;
    int builtLayer = 0;
    float builtFriction = 0, builtBounciness = 0;
    bool built = false;
    bool registered = false;
    bool dying = false;
  };
  RuntimeOnly<State> st_;
};

// A rectangle. With no size given (size 0), a user-interface object uses its rect and any
// other object a 1 x 1 square.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size;  // local units; 0 = the rect's size
 protected:
  void BuildWorldShapes(std::vector<ColliderShape>& out) const override;
};

// A circle. With no radius given (0), a user-interface object uses half its rect's smaller
// side (centred on the rect) and any other object 0.5. Scaled by the larger axis scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0;
 protected:
  void BuildWorldShapes(std::vector<ColliderShape>& out) const override;
};

// A closed outline (may be concave). With no points, the rect or a unit square.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
 protected:
  void BuildWorldShapes(std::vector<ColliderShape>& out) const override;
};

// An open polyline (two-sided segments).
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
 protected:
  void BuildWorldShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace tv
