// The deer stands between two trees on one bank; the bridge over the river lies further along.
// Slide the bridge along the river until it is in front of the deer, and the deer walks over.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_HelpDeerCrossRiver : public BaseLevel {
 public:
  static constexpr float kWalkSeconds = 0.8f;

  tv::Ref<tv::Transform> brigde;          // the bridge, slid by its DragUI
  tv::Ref<tv::Transform> posCheckBrigde;  // the bridge must get left of this marker
  // The end picture: the deer walks to the far bank.
  tv::Ref<tv::Transform> deer;
  tv::Ref<tv::Transform> posDeerEnd;

  void OnFrame() override;

 private:
  bool isDone = false;
};
