// "Get the ball to the flag": four arrow buttons roll the ball while held. Inside the maze
// every way to the flag is walled off; the way round is out through the gap at the bottom
// left and back in from the top.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/framework/BaseLevel.h"

class Level_Maze;

// On the ball: rolls at `speed` world units a second while an arrow is held, and wins on
// meeting the trigger named "Win".
class Level_Maze_Player : public tv::Component {
 public:
  tv::Ref<Level_Maze> level34;
  tv::Ref<tv::Rigidbody2D> rb2D;
  float speed = 0;  // template value

  void Move(tv::Vec2 dir);
  void StopMove();
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};

class Level_Maze : public BaseLevel {
 public:
  tv::Ref<Level_Maze_Player> player;
  // Shown when the ball reaches the flag.
  tv::Ref<tv::GameObject> objWin;

  void OnMoveUp();
  void OnMoveDown();
  void OnMoveLeft();
  void OnMoveRight();
  // The ball is at the exit.
  void CheckAnswer();

  bool ended() const { return isEnd_.value; }

 private:
  void MovePlayer(tv::Vec2 dir);
  tv::RuntimeOnly<bool> isEnd_;
};
