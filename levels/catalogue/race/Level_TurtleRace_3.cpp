/*
 * Decides at the start button how fast the turtle will run, by measuring how far the hat lies from
 * it, then runs both racers each frame until Judge ends the race. After a loss isEnd stays true
 * and holds the racers at their marks until StartMove measures again.
 */
#include "levels/catalogue/race/Level_TurtleRace_3.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/race/RaceCommon.h"

void Level_TurtleRace_3::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btStart) btStart->onClick.AddListener([this] { StartMove(); });
}

void Level_TurtleRace_3::StartMove() {
  if (IsSolved()) return;
  if (theMu && theTurtle) {
    const float distance = (theMu->position() - theTurtle->position()).Length();
    // A distance of exactly disRight still counts as worn. With theMu or theTurtle unset,
    // isCanMoveTurtle keeps its former value.
    if (distance > disRight) {
      // Off: the hat stays where it was dropped, under the level (never the scene root, so
      // it goes with the level when the level is replaced).
      if (theMu->parent() == theTurtle.get()) theMu->SetParent(transform(), true);
      isCanMoveTurtle = false;
    } else {
      isCanMoveTurtle = true;
    }
  }
  isEnd = false;
  race::Show(panelRestart.get(), false);
}

void Level_TurtleRace_3::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  race::Run(theRabbit.get(), speedRabbit);
  // With the default speeds the hatless turtle runs at 0.5 + 2 * 2.0 = 4.5 against the rabbit's
  // 2.0.
  race::Run(theTurtle.get(), isCanMoveTurtle ? speedTurtle : speedTurtle + 2 * speedRabbit);
  CheckAnswer();
}

void Level_TurtleRace_3::CheckAnswer() {
  race::Judge(*this, isEnd, race::ReachedLocal(theRabbit.get(), posEnd.get()),
      race::ReachedLocal(theTurtle.get(), posEnd.get()));
}

void Level_TurtleRace_3::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  race::Restart(panelRestart.get(), theRabbit.get(), posStartRabbit.get(), theTurtle.get(), posStartTurtle.get());
}

void Level_TurtleRace_3::RightAnswer() {
  BaseLevel::RightAnswer();
  race::Show(winMark.get(), true);
}

TOLVARY_COMPONENT(Level_TurtleRace_3, BaseLevel,
    TV_FIELDS(btStart, theRabbit, theTurtle, posEnd, posStartRabbit, posStartTurtle, theMu, panelRestart, winMark,
              speedRabbit, speedTurtle, disRight)
    TV_METHODS(StartMove));
