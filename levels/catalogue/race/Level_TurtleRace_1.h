// A race the rabbit always wins, unless the player keeps a finger on the rabbit: held, it
// stands still while the turtle plods on to the line.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_TurtleRace_1 : public BaseLevel {
 public:
  tv::Ref<tv::Button> btStart;  // on panelRestart
  tv::Ref<tv::Transform> theRabbit, theTurtle, posEnd, posStartRabbit, posStartTurtle;
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::GameObject> winMark;  // shown over the turtle when it has won
  float speedRabbit = 2.0f;         // world units a second
  float speedTurtle = 0.5f;

  bool isEnd = false;
  bool isCanMoveRabbit = false, isCanMoveTurtle = false;
  bool isHeld = false;  // a finger is on the rabbit

  void OnFirstFrame() override;
  void StartMove();
  void OnPointerDown();
  void OnPointerUp();
  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void CheckAnswer();
};
