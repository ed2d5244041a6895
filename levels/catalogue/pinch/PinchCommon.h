// Shared pieces of the pinch-to-enlarge levels.
#pragma once
#include <functional>

#include "engine/core/Component.h"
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

}  // namespace pinch
