// Small shared pieces of the drag levels: distances in the x-y plane and the decoy that
// counts as a wrong answer once it really moved.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace drag {

// World distance between two objects, z ignored.
inline float Dist(const tv::Transform* a, const tv::Transform* b) {
  if (!a || !b) return 1e9f;
  tv::Vec3 d = a->position() - b->position();
  return tv::Vec2{d.x, d.y}.Length();
}

// Distance between the objects' positions relative to their parents (canvas units), z ignored.
inline float LocalDist(const tv::Transform* a, const tv::Transform* b) {
  if (!a || !b) return 1e9f;
  tv::Vec3 d = a->localPosition() - b->localPosition();
  return tv::Vec2{d.x, d.y}.Length();
}

// Where a decoy was when its drag began; Moved() tells whether it left that place.
struct DecoyStart {
  tv::Vec3 localPositionWrong;
  bool recorded = false;
  void Begin(const tv::Transform* t) {
    if (!t) return;
    localPositionWrong = t->localPosition();
    recorded = true;
  }
  bool Moved(const tv::Transform* t) const {
    return t && recorded && (t->localPosition() - localPositionWrong).SqrLength() >= 1e-10f;
  }
};

}  // namespace drag
