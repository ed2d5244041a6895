// Figures in white sheets; ghosts cast no shadow. The one who is not a ghost, led into the
// lamplight, shows it: a shadow grows at their feet. Any other figure moved is wrong.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_WhoIsNotGhost : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;
  static constexpr float kShadowSeconds = 1.0f;

  tv::Ref<DragUI> dragUI1;
  tv::Ref<tv::Transform> tfCheckLock;
  tv::Ref<tv::Transform> shadow;
  bool isDone1 = false;

  void OnFrame() override;
  void WrongAnswer() override;
};
