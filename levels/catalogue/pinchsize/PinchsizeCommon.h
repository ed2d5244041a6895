// Shared pieces of the pinch-to-size levels: the size watch that stops the pinch.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/Helper.h"

namespace pinchsize {

// Runs `action` once, on the first frame `test(localScale)` of `scaled` holds (tested once a
// frame, after that frame's pinch). The watch is a routine of `owner` and ends with it.
inline tv::RoutineId WatchSize(tv::Component* owner, tv::Transform* scaled,
                               std::function<bool(const tv::Vec3&)> test, std::function<void()> action) {
  tv::Ref<tv::Transform> watched(scaled);
  return Helper::StartAction(owner, std::move(action), [watched, test = std::move(test)] {
    return watched && test(watched->localScale());
  });
}

}  // namespace pinchsize
