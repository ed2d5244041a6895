// "Tap the darkest colour": the swatches get random brown shades each time; the darkest
// colour on the screen is the question's own black text, which carries a button.
#pragma once
#include "levels/framework/BaseLevel.h"

class Level_DarkestColor : public BaseLevel {
 public:
  static constexpr const char* kSwatchTag = "Color_Level_7";

  void OnFirstFrame() override;
};
