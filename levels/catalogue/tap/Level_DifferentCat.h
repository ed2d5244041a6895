// Six animals in a row; dog0 is the odd one out. Tapping it solves, the others are wrong.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_DifferentCat : public BaseLevel {
 public:
  tv::Ref<tv::Button> dog0, dog1, dog2, dog3, dog4, dog5;

  void OnFirstFrame() override;
};
