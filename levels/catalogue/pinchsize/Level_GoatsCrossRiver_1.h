// "Help the goats across the river": the fallen tree on the bank is too short to reach the
// other side. Spread it until it is long and thick enough (both scales): it is a bridge, the
// input is blocked and the goats walk over it; the last goat's arrival wins.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenAnimation.h"
#include "engine/ui/Animation.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_GoatsCrossRiver_1 : public BaseLevel {
 public:
  tv::Ref<tv::Transform> treeScale;  // the tree the pinch grows
  tv::Ref<ZoomObject> zoomObject;
  float maxScaleTree = 0.9f;  // both the x and the y scale must reach it
  std::vector<tv::Ref<tv::TweenAnimation>> arrCows;  // the goats' walk over the bridge
  tv::Ref<tv::GameObject> panelWaiting;              // blocks input while they cross
  tv::Ref<tv::SkeletonAnimation> arrCows1Anim;
  tv::Ref<tv::SkeletonAnimation> arrCows2Anim;

  void OnFirstFrame() override;
  void OnDisable() override;
  void CheckAnswer();
  void CompleteMoveCows();  // the last goat's tween ends
};
