/*
 * Runs the race while a held head lets pointer movement widen the neck, and ends on the head
 * crossing the line, the rabbit crossing it, or a neck of kLongEnough. The press handlers mark the
 * hold; Stretch, called from OnFrame, does the widening. A loss resets the level instead of
 * showing the start panel.
 */
#include "levels/catalogue/race/Level_TurtleRace_6.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/race/RaceCommon.h"

void Level_TurtleRace_6::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btStart) btStart->onClick.AddListener([this] { StartMove(); });
}

void Level_TurtleRace_6::StartMove() {
  if (IsSolved() || isDone) return;
  isEnd = false;
  isCanMove = true;
  race::Show(panelRestart.get(), false);
}

void Level_TurtleRace_6::OnclickHeadTurtle() {
  isHoldHead = true;
  // The pull is measured from the press, so a jump from an older pointer position doesn't count.
  lastPointer_ = tv::Input::mousePosition;
}

void Level_TurtleRace_6::PointerUpHead() { isHoldHead = false; }

void Level_TurtleRace_6::Win() {
  isEnd = true;
  isDone = true;
  RightAnswer();
}

void Level_TurtleRace_6::Stretch() {
  if (!isHoldHead || !coRua) return;
  const tv::Vec2 pointer = tv::Input::mousePosition;
  if (pointer.x == lastPointer_.x && pointer.y == lastPointer_.y) return;
  tv::Vec2 size = coRua->sizeDelta();
  // The step is 5 whatever the distance moved, and a purely vertical move also lengthens the neck.
  if (pointer.x >= lastPointer_.x && size.x <= kLongest) {
    coRua->SetSizeDelta({size.x + kStep, size.y});
  } else if (pointer.x < lastPointer_.x && size.x >= kShortest) {
    coRua->SetSizeDelta({size.x - kStep, size.y});
  }
  lastPointer_ = pointer;
}

void Level_TurtleRace_6::OnFrame() {
  BaseLevel::OnFrame();
  // Once the race is decided nothing is judged again: neither the race nor the neck.
  if (isEnd || isDone) return;
  if (isCanMove) {
    race::Run(theRabbit.get(), speedRabbit);
    race::Run(theTurtle.get(), speedTurtle);
  }
  // The head is judged first: a head over the line wins even if the rabbit is there too.
  if (race::ReachedWorld(theHeadTurtle.get(), posEnd.get())) {
    Win();
    return;
  }
  if (race::ReachedWorld(theRabbit.get(), posEnd.get())) {
    isDone = true;
    WrongAnswer();
    return;
  }
  Stretch();
  // Checked after the stretch, so the step from 855 to 860 wins on the same frame.
  if (coRua && coRua->sizeDelta().x >= kLongEnough) Win();
}

void Level_TurtleRace_6::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

void Level_TurtleRace_6::RightAnswer() {
  BaseLevel::RightAnswer();
  race::Show(winMark.get(), true);
}

TOLVARY_COMPONENT(Level_TurtleRace_6, BaseLevel,
    TV_FIELDS(btStart, theRabbit, theTurtle, theHeadTurtle, posEnd, panelRestart, coRua, viewTurtle, spTurtle,
              winMark, speedRabbit, speedTurtle)
    TV_METHODS(StartMove, OnclickHeadTurtle, PointerUpHead));
