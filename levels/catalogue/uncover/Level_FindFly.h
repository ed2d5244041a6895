// A fly too small to see sits somewhere on the fruit bowl. Hold the magnifying glass over it:
// the glass stays there and the fly shows up big, ready to be caught with a tap (the tap on
// the big fly is the answer, wired in the template).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FindFly : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;  // world units from the glass to the fly

  tv::Ref<DragUI> dragGlass;           // the magnifying glass (its pivot is the lens)
  tv::Ref<tv::Transform> tfCheckDone;  // where the fly sits
  tv::Ref<tv::GameObject> objDone;     // the fly seen through the glass

  void OnFrame() override;

 private:
  bool isDone = false;
};
