// A sum too hard to work out, and the question says to get rid of the question: the
// question itself slides, and pushed off the screen to the left it is gone.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_MathEquivalent_3 : public BaseLevel {
 public:
  static constexpr float kBackSeconds = 0.3f;   // a question pushed to the right slides back
  static constexpr float kAwaySeconds = 0.4f;   // the solved question leaves the screen
  static constexpr float kAwayX = -1800.f;

  tv::Ref<tv::Transform> posCheck;  // the right end of the question block
  tv::Ref<tv::Transform> Ques;      // the question block (dragged sideways)
  tv::Ref<tv::GameObject> sumObj;   // the sum on the board: wiped once the question is gone

  void OnFirstFrame() override;
  void CheckAnswer();
  // True when the block's right end lies left of the play area's left bound.
  static bool PushedOff(float boundLeftX, float checkX, float quesX) { return boundLeftX > checkX + quesX; }
};
