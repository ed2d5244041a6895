/*
 * Steers the ball by setting its velocity from the arrow handlers and ends the level when it
 * enters the exit trigger. The handlers go through MovePlayer, which does nothing after the end.
 * The ball's component reports the exit to CheckAnswer, which stops the ball and wins once.
 */
#include "levels/catalogue/arcade/Level_Maze.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

void Level_Maze_Player::Move(tv::Vec2 dir) {
  // The velocity is set outright, not added, so a new direction replaces the old one and repeated
  // calls do not speed the ball up.
  if (tv::Rigidbody2D* rb = rb2D.get()) rb->SetVelocity(dir * speed);
}

void Level_Maze_Player::StopMove() {
  if (tv::Rigidbody2D* rb = rb2D.get()) rb->SetVelocity({0, 0});
}

void Level_Maze_Player::OnTriggerEnter2D(tv::Collider2D* other) {
  if (!other || !other->gameObject() || other->gameObject()->name() != "Win") return;
  if (Level_Maze* l = level34.get()) l->CheckAnswer();
}

void Level_Maze::MovePlayer(tv::Vec2 dir) {
  if (*isEnd_) return;
  if (Level_Maze_Player* p = player.get()) p->Move(dir);
}

void Level_Maze::OnMoveUp() { MovePlayer({0, 1}); }
void Level_Maze::OnMoveDown() { MovePlayer({0, -1}); }
void Level_Maze::OnMoveLeft() { MovePlayer({-1, 0}); }
void Level_Maze::OnMoveRight() { MovePlayer({1, 0}); }

void Level_Maze::CheckAnswer() {
  if (*isEnd_) return;
  *isEnd_ = true;
  // isEnd_ blocks new moves but does not end the present one, so the ball has to be stopped here.
  if (Level_Maze_Player* p = player.get()) p->StopMove();
  if (tv::GameObject* w = objWin.get()) w->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_Maze_Player, void, TV_FIELDS(level34, rb2D, speed) TV_METHODS(StopMove));
TOLVARY_COMPONENT(Level_Maze, BaseLevel, TV_FIELDS(player, objWin) TV_METHODS(OnMoveUp, OnMoveDown, OnMoveLeft, OnMoveRight, CheckAnswer));
