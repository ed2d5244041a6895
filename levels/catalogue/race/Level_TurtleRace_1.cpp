/*
 * Runs both racers a step per frame and judges them straight after, stopping once isEnd is set.
 * StartMove begins a race, the pointer handlers switch only the rabbit's movement, and WrongAnswer
 * clears both movement flags and puts the racers back, with isEnd left true until the next
 * StartMove.
 */
#include "levels/catalogue/race/Level_TurtleRace_1.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/race/RaceCommon.h"

void Level_TurtleRace_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btStart) btStart->onClick.AddListener([this] { StartMove(); });
}

void Level_TurtleRace_1::StartMove() {
  if (IsSolved()) return;
  isCanMoveRabbit = !isHeld;  // a finger already on the rabbit keeps it at the start
  isCanMoveTurtle = true;
  isEnd = false;
  race::Show(panelRestart.get(), false);
}

void Level_TurtleRace_1::OnPointerDown() {
  isHeld = true;
  isCanMoveRabbit = false;
}

// isCanMoveTurtle doubles as the sign that a race is on: isEnd starts out false, so on its own it
// would let the rabbit off before the first start.
void Level_TurtleRace_1::OnPointerUp() {
  isHeld = false;
  // Letting go lets the rabbit run on, but only in a race: at the start panel it waits.
  if (!isEnd && isCanMoveTurtle) isCanMoveRabbit = true;
}

void Level_TurtleRace_1::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  if (isCanMoveRabbit) race::Run(theRabbit.get(), speedRabbit);
  if (isCanMoveTurtle) race::Run(theTurtle.get(), speedTurtle);
  CheckAnswer();
}

void Level_TurtleRace_1::CheckAnswer() {
  // Judge looks at the rabbit first, so a tie on the same frame loses.
  race::Judge(*this, isEnd, race::ReachedLocal(theRabbit.get(), posEnd.get()),
      race::ReachedLocal(theTurtle.get(), posEnd.get()));
}

void Level_TurtleRace_1::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  isCanMoveRabbit = isCanMoveTurtle = false;
  race::Restart(panelRestart.get(), theRabbit.get(), posStartRabbit.get(), theTurtle.get(), posStartTurtle.get());
}

void Level_TurtleRace_1::RightAnswer() {
  BaseLevel::RightAnswer();
  race::Show(winMark.get(), true);
}

TOLVARY_COMPONENT(Level_TurtleRace_1, BaseLevel,
    TV_FIELDS(btStart, theRabbit, theTurtle, posEnd, posStartRabbit, posStartTurtle, panelRestart, winMark,
              speedRabbit, speedTurtle)
    TV_METHODS(StartMove, OnPointerDown, OnPointerUp));
