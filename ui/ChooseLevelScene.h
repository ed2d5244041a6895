// The level-select grid's scrolling: each time the grid is shown it jumps to the block of
// twelve levels that holds the highest unlocked one (915 canvas units per block). The first
// time it is shown it has the home scene build its tiles (HomeScene::EnsureLevelUI).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ChooseLevelScene : public tv::Component {
 public:
  static constexpr int kLevelsPerBlock = 12;
  static constexpr float kBlockHeight = 915.f;

  tv::Ref<tv::Transform> contentScroll;

  // The content's local y for a highest unlocked level.
  static float ScrollYFor(int highestUnlocked);

  void OnEnable() override;
};
