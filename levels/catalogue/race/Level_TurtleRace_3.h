// The turtle wears a tall hat that keeps it slow. Take the hat off before the start and the
// turtle, light at last, outruns the rabbit.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_TurtleRace_3 : public BaseLevel {
 public:
  tv::Ref<tv::Button> btStart;
  tv::Ref<tv::Transform> theRabbit, theTurtle, posEnd, posStartRabbit, posStartTurtle;
  tv::Ref<tv::Transform> theMu;  // the hat, a child of the turtle while worn
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::GameObject> winMark;
  float speedRabbit = 2.0f;
  float speedTurtle = 0.5f;
  float disRight = 1.0f;  // world units between hat and turtle beyond which the hat is off

  bool isEnd = true;  // waiting at the start panel
  bool isCanMoveTurtle = true;  // true while the hat is worn (the turtle plods)

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void StartMove();
  void CheckAnswer();
};
