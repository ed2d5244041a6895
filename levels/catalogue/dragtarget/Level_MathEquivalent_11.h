// The number wall: every brick is the sum of the two under it (3 5 4, then 8 9). The top
// brick is missing; the loose 17 goes there. The 12 (the bottom row added up) and the 16 are
// decoys that drop back where they lay.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_MathEquivalent_11 : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;  // world units from the brick's place
  static constexpr float kSettleSeconds = 0.7f;

  tv::Ref<DragUI> gachDrag;          // the right brick
  tv::Ref<tv::Transform> posEnd;     // its place on top of the wall
  tv::Ref<tv::Transform> objectFollow;  // kept for the template; the level does not use it

  // Bound to the brick's end drag.
  void OnEndDragGach();

 private:
  bool isDone = false;
};
