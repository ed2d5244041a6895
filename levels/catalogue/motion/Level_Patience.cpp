/*
 * Moves the turtle along its own right axis each frame and answers when it is close enough to the
 * finish. isRight then stops it, while a tap gives a wrong answer and resets the level.
 */
#include "levels/catalogue/motion/Level_Patience.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_Patience::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isRight = false;
}

void Level_Patience::OnFrame() {
  BaseLevel::OnFrame();
  if (isRight || !turtleObj || !finishObj) return;
  turtleObj->Translate(turtleObj->right() * (speedTurtle * tv::Time::deltaTime));
  tv::Vec3 d = turtleObj->position() - finishObj->position();
  // Depth is dropped, so the two may lie on different layers.
  d.z = 0;
  if (d.Length() < kFinishDistance) RightAnswer();
}

void Level_Patience::RightAnswer() {
  BaseLevel::RightAnswer();
  isRight = true;
}

void Level_Patience::OnClickEveryWhere() {
  WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_Patience, BaseLevel,
    TV_FIELDS(turtleObj, finishObj, speedTurtle)
    TV_METHODS(OnClickEveryWhere));
