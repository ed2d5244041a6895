// "Keep it quiet": the phone's own volume turned down to half or less answers it; the
// sound pictures shrink and grow with the volume.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_153 : public BaseLevel {
 public:
  static constexpr float kQuietVolume = 0.5f;

  std::vector<tv::Ref<tv::Transform>> imgSounds;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool isDone = false;
};
