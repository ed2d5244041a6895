// Shared pieces of the pinch-to-enlarge levels.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/Helper.h"

namespace pinch {

// The scale watch: once `zoomed`'s local x scale reaches `threshold` (tested once a frame,
// after the pinch of that frame), `action` runs, once. The watch is a routine of `owner` and
// ends with it.
inline tv::RoutineId WatchScale(tv::Component* owner, tv::Transform* zoomed, float threshold,
                                std::function<void()> action) {
  tv::Ref<tv::Transform> watched(zoomed);
  return Helper::StartAction(owner, std::move(action), [watched, threshold] {
    return watched && watched->localScale().x >= threshold;
  });
}

// The world point in the middle of an object's rect (its position when it has no rect): the
// middle of what the player sees, wherever its pivot is.
inline tv::Vec3 Middle(const tv::Transform* t) {
  return t->isRect() ? t->TransformPoint({t->rect().center(), 0}) : t->position();
}

// World distance between the middles of two objects, z ignored.
inline float MiddleDist(const tv::Transform* a, const tv::Transform* b) {
  if (!a || !b) return 1e9f;
  tv::Vec3 d = Middle(a) - Middle(b);
  return tv::Vec2{d.x, d.y}.Length();
}

}  // namespace pinch
