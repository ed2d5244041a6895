// Four pictures: pasta, a plate, a clock and a toothbrush. Tapping any of them is wrong; the
// meal is the pasta served on the plate, so drag it there.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_FindSomethingToEat : public BaseLevel {
 public:
  tv::Ref<tv::Button> Pasta, Plate, Clock, Brush;  // siblings: the plate's rect is the target

  void OnFirstFrame() override;
  // Bound to the pasta's end drag.
  void CheckAnswer();
};
