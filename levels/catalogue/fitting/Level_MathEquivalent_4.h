// 4 + 1 = 3 is wrong by one stroke: the upright of the plus. Lifted off and left anywhere
// away from the plus and the equals sign (where it would make "not equal"), the plus is a
// minus and 4 - 1 = 3 holds. Let go on either of those places, the stroke springs back.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_MathEquivalent_4 : public BaseLevel {
 public:
  static constexpr float kSpoilReach = 0.65f;  // world units around each reference point

  tv::Ref<tv::Transform> theLine;       // the movable stroke
  tv::Ref<tv::Transform> theGCheck;     // the plus
  tv::Ref<tv::Transform> theGCheck_2;   // the equals sign

  void OnFirstFrame() override;
  void WrongAnswer() override;
  // Bound to the stroke's end drag with its own rectangle.
  void EndDrag(tv::Transform* rect);

 private:
  tv::Vec3 lineStart_;
};
