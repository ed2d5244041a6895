// Small helpers shared by the arcade levels.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace arcade {

// The primary pointer as a world point on the z = 0 plane.
inline tv::Vec3 PointerWorld() {
  tv::Vec3 p = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
  p.z = 0;
  return p;
}

// The distance between two world points on x and y only.
inline float Distance2D(tv::Vec3 a, tv::Vec3 b) {
  a.z = b.z = 0;
  return (a - b).Length();
}

inline float Distance2D(const tv::Transform* a, const tv::Transform* b) {
  return a && b ? Distance2D(a->position(), b->position()) : 1e9f;
}

}  // namespace arcade
