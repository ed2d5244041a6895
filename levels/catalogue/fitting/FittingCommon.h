// Small shared pieces of the fitting levels: whether a dropped object lies inside a container's
// rectangle, and the world distance between two objects.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace fitting {

// A container's rectangle in its parent's space: x and y each strictly between the bounds.
struct RectBounds {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  static RectBounds Of(const tv::Transform* box) {
    RectBounds b;
    if (!box) return b;
    const tv::Vec3 p = box->localPosition();
    const tv::Vec2 s = box->size();
    b.minX = p.x - s.x / 2;
    b.maxX = p.x + s.x / 2;
    b.minY = p.y - s.y / 2;
    b.maxY = p.y + s.y / 2;
    return b;
  }
  // The object must share the container's parent; its edge counts as outside.
  bool Contains(const tv::Transform* t) const {
    if (!t) return false;
    const tv::Vec3 p = t->localPosition();
    return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY;
  }
};

// World distance between two objects on x and y.
inline float Dist2D(const tv::Transform* a, const tv::Transform* b) {
  if (!a || !b) return 1e9f;
  const tv::Vec3 d = a->position() - b->position();
  return tv::Vec2{d.x, d.y}.Length();
}

// World distance in three dimensions.
inline float Dist3D(const tv::Transform* a, const tv::Transform* b) {
  if (!a || !b) return 1e9f;
  return (a->position() - b->position()).Length();
}

}  // namespace fitting
