// Small shared pieces of the drag levels: distances in the x-y plane and the decoy that
// counts as a wrong answer once it really moved.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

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

// The solved picture's flourish: `g` is shown and swells once, back to its own size.
inline void Pop(tv::GameObject* g, float seconds = 0.45f) {
  if (!g) return;
  g->SetActive(true);
  tv::Tweens::PunchScale(g->transform(), {0.25f, 0.25f, 0}, seconds, 5, 0.5f);
}

// A string or rod from `a` to `b` (positions in its parent's space): a thin rect between them.
inline void Stretch(tv::Transform* rope, tv::Vec3 a, tv::Vec3 b) {
  if (!rope) return;
  const tv::Vec3 d = b - a;
  rope->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, rope->localPosition().z});
  rope->SetSizeDelta({rope->size().x, tv::Vec2{d.x, d.y}.Length()});
  rope->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) / tv::kDeg2Rad - 90.f});
}

}  // namespace drag
