// "Stop the waterfall": turned upside down, the phone stops the water; the fall drains
// from the top and its three streams go one after another.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_StopWaterfall : public BaseLevel {
 public:
  static constexpr float kDrainSeconds = 1.f;

  std::vector<tv::Ref<tv::GameObject>> lsWater;  // 0 the lowest stream .. 2 the highest
  tv::Ref<tv::Image> waterMain;                  // its fill amount is the water left

  void OnFrame() override;

 private:
  void HideWaterFor(float fill);

  bool doneLevel = false;
};
