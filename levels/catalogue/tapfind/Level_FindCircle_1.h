// "Find the circle.": squares, triangles and stars, and not one ring among them; the only
// round thing is the dot. Tapping it draws a circle round it (0.5 s) and wins. The other
// shapes only click.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindCircle_1 : public BaseLevel {
 public:
  tv::Ref<tv::Button> theDot;
  tv::Ref<tv::Image> successImg;  // the circle round the dot, drawn by its fill amount

  void OnFirstFrame() override;
};
