// A thunderstorm over the meadow. The tall tree is the nearest shelter and the wrong one
// (lightning strikes the tallest thing); the house is safe: bring the child inside.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_GetOutOfDanger : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;  // world units from the house's door

  tv::Ref<tv::Transform> childObj;  // dragged by its DragUI
  tv::Ref<tv::Transform> houseObj;  // the door
  tv::Ref<tv::GameObject> objDone;  // the end picture: the child at the window (optional)

  void OnFrame() override;
  // Bound to the wrong shelters.
  void WrongPlayer();

 private:
  bool isEnd = false;
};
