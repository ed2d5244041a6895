// "Which is the farthest away?": a deer, the sun, a pyramid, a flying saucer and an ant on a
// road running to the horizon. The sun is far in the sky but drawn huge; the ant, drawn the
// smallest, stands at the end of the road: in the picture it is the farthest. The ant wins
// half a second after the tap; the others are wrong, before and after.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_FarthestThing : public BaseLevel {
 public:
  static constexpr float kRightDelay = 0.5f;

  tv::Ref<tv::Button> theDeer, theSun, thePyramid, theUFO, theAnt;
  tv::Ref<tv::GameObject> panelEnd;  // the picture's frame (kept for the template; the code leaves it)
  tv::Ref<tv::GameObject> antFound;  // shown with the answer: the ant circled at the road's end

  void OnFirstFrame() override;
  void RightAnswer() override;
};
