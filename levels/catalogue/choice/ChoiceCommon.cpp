/*
 * Gives the choice levels a guarded video request and a distance test that copes with missing
 * objects.
 */
#include "levels/catalogue/choice/ChoiceCommon.h"

#include "core/GameHooks.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace choice {

void RequestVideo(BaseLevel* level, std::function<void()> reward) {
  if (!level) return;
  // The video ends later, so the callback checks this reference before it runs a reward that may
  // use the level.
  tv::Ref<BaseLevel> self(level);
  GameHooks::Get().showRewarded(
      [self, reward] {
        if (self && reward) reward();
      },
      [] { GameHooks::Get().notifyMessage("s_AdFailed"); });
}

float FlatDistance(const tv::Transform* a, const tv::Transform* b) {
  // A missing object counts as very far away, so "closer than" tests simply fail.
  if (!a || !b) return 1e9f;
  const tv::Vec3 pa = a->position(), pb = b->position();
  return tv::Vec2::Distance({pa.x, pa.y}, {pb.x, pb.y});
}

}  // namespace choice
