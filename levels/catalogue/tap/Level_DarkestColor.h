// "Tap the darkest colour": the swatches get random brown shades each time; the darkest
// colour on the screen is the question's own black text, which carries a button.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_DarkestColor : public BaseLevel {
 public:
  static constexpr const char* kSwatchTag = "Color_Level_7";
  static constexpr float kRingMargin = 260, kRingMaxWidth = 1040;  // canvas units

  tv::Ref<tv::Transform> ring;  // the marker ring the solved picture draws round the question

  void OnFirstFrame() override;

 private:
  void FitRing();
};
