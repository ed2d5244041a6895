// The answer bursts: a red burst where the finger is for a wrong answer, a golden one for a
// right answer (where the finger is when that is inside the play area, else in the middle of
// the screen), each with its sound ("wrong", "right") while the sound setting is on.
//
// One per game: WrongRightEffect::Instance() finds it or makes one with default bursts drawn
// over the screens. A template may give its own bursts in wrongEffect / rightEffect.
#pragma once
#include <string>

#include "core/Managers.h"
#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ParticleBurst.h"

class WrongRightEffect : public Manager<WrongRightEffect> {
 public:
  // ---- Template values ----
  tv::Ref<tv::ParticleBurst> wrongEffect;
  tv::Ref<tv::ParticleBurst> rightEffect;
  tv::SoundName wrongSound = "wrong";
  tv::SoundName rightSound = "right";

  // Drawing order of the default bursts: over every screen and popup.
  static constexpr int kSortingOrder = 30000;

  // Burst (and sound) at the pointer's world point.
  void Wrong();
  // Burst (and sound) at the pointer's world point, or at the world origin when that point is
  // on or outside the play area's edge (a button of the top bar, say). Without the markers
  // in the scene the whole screen counts as play area.
  void Right();
  // Where the last burst went (z = 0).
  tv::Vec3 lastEffectPosition() const { return _effectPos.value; }

  void Awake() override;

 private:
  void EnsureBursts();
  tv::RuntimeOnly<tv::Vec3> _effectPos;
};

namespace feedback_detail {
// A burst on a new child `name` of parent, scaled so its sizes and speeds are canvas units,
// drawn at `sortingOrder` outside any canvas.
tv::ParticleBurst* MakeBurst(tv::Transform* parent, const std::string& name, int sortingOrder);
// Where the pointer is, in the world.
tv::Vec3 PointerWorld();
}  // namespace feedback_detail
