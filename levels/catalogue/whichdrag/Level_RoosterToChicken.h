// Morning, but the sun is stuck under a brick behind the hill and the chicken sleeps on.
// Pull the brick away, then raise the sun: the chicken wakes.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_RoosterToChicken : public BaseLevel {
 public:
  static constexpr float kOut = 0.15f;  // world units from the brick's home point

  tv::Ref<DragUI> gach;
  tv::Ref<tv::Transform> checkGachOut;
  tv::Ref<DragUI> sun;
  tv::Ref<tv::Transform> checkSun;
  tv::Ref<tv::GameObject> chickenIdle, chickenWakeUp;
  bool isGachOut = false;
  bool isEnd = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void GachOutHanlde();
};
