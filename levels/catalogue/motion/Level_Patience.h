// "Help the turtle reach the finish": the turtle gets there by itself; any tap on the
// screen is a wrong answer and starts the race again.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

class Level_Patience : public BaseLevel {
 public:
  static constexpr float kFinishDistance = 0.34f;  // world units

  tv::Ref<tv::Transform> turtleObj;
  tv::Ref<tv::Transform> finishObj;
  float speedTurtle = 0;  // world units a second along the turtle's own +x (a template value)

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void OnClickEveryWhere();

 private:
  bool isRight = false;
};
