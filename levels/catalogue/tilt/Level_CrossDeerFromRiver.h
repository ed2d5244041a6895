// "Help the deer across the river": the deer will not wade in, but the river itself slides
// aside. Dragging the river past the deer's left edge leaves the deer on the far bank.
// Dragging the deer into the water is a wrong answer (it goes back).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_CrossDeerFromRiver : public BaseLevel {
 public:
  static constexpr float kWalkSeconds = 0.8f;

  tv::Ref<tv::Transform> theRiver;  // draggable sideways
  tv::Ref<tv::Transform> theDeer;
  // The solved picture: where the deer walks to and what it shows there.
  tv::Ref<tv::Transform> posFood;
  tv::Ref<tv::GameObject> objHappy;

  void OnFirstFrame() override;
  // The river's end of drag.
  void CheckAnswer();
  void RightAnswer() override;
};
