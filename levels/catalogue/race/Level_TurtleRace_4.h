// The finish line reaches across both lanes. Pulled down so that it only crosses the
// turtle's lane, it is no finish for the rabbit, and the turtle wins.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; }

class Level_TurtleRace_4 : public BaseLevel {
 public:
  static constexpr float kLowest = -250.0f;  // the line's local y range while dragged
  static constexpr float kHighest = 75.0f;

  tv::Ref<tv::Button> btStart;
  tv::Ref<tv::Transform> theRabbit, theTurtle, posStartRabbit, posStartTurtle;
  tv::Ref<tv::Transform> posEnd;      // the finish line (dragged up and down)
  tv::Ref<tv::Transform> posEnd_Top;  // its top end
  tv::Ref<tv::GameObject> panelRestart;
  tv::Ref<tv::GameObject> winMark;
  float speedRabbit = 2.0f;
  float speedTurtle = 0.5f;

  bool isEnd = false;
  bool isCanMoveRabbit = false, isCanMoveTurtle = false;
  bool isDragging = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void StartMove();
  void OnBeginDrag() { isDragging = true; }
  void OnEndDrag() { isDragging = false; }
  void CheckAnswer();
};
