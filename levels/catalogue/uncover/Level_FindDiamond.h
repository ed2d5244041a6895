// A diamond lies buried in the sand; only a glint gives it away. The search ring has
// to be held right over it (a near miss finds nothing); then the diamond comes out of the
// sand. The hand shows how to move the detector until the first drag.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FindDiamond : public BaseLevel {
 public:
  static constexpr float kReach = 0.08f;       // world units from the ring's middle to the diamond
  static constexpr float kAnswerDelay = 0.75f;  // the diamond comes out, then the answer
  static constexpr float kDigTime = 0.4f;

  tv::Ref<tv::Transform> circleFind;  // the detector's ring
  tv::Ref<DragUI> circleDrag;         // its drag (the drag calls OnDrag)
  tv::Ref<tv::Transform> diamodObj;   // the buried diamond
  tv::Ref<tv::GameObject> handObj;    // the hand showing the drag

  void OnDrag();

 private:
  bool isWin = false;
};
