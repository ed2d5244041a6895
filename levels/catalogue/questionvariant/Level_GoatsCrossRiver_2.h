// "Help the goats cross the river": the question is the plank. Dragged down far enough it
// slides into place across the river and the three goats walk over it to the far bank.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TweenAnimation.h"
#include "engine/ui/Animation.h"
#include "levels/framework/BaseLevel.h"

class Level_GoatsCrossRiver_2 : public BaseLevel {
 public:
  static constexpr float kDownY = 100.f;        // the question's local y that lays the bridge
  static constexpr float kBridgeY = -124.f;     // its local y across the river
  static constexpr float kLaySeconds = 1.f;

  std::vector<tv::Ref<tv::TweenAnimation>> arrCows;  // the goats' walks, started together
  tv::Ref<tv::GameObject> panelWaiting;              // blocks touches while the goats walk
  tv::Ref<tv::SkeletonAnimation> arrCows1Anim, arrCows2Anim, arrCows3Anim;

  void OnFirstFrame() override;
  void CheckAnswer();
  // The end of the goats' walk: answers once, however many walks are wired to it.
  void CompleteMoveCows();

  bool Crossing() const { return checked_; }

 private:
  bool checked_ = false, arrived_ = false;
};
