#include "levels/catalogue/race/Level_TurtleRace_4.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/race/RaceCommon.h"

void Level_TurtleRace_4::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btStart) btStart->onClick.AddListener([this] { StartMove(); });
}

void Level_TurtleRace_4::StartMove() {
  if (IsSolved()) return;
  isEnd = false;
  isCanMoveRabbit = isCanMoveTurtle = true;
  race::Show(panelRestart.get(), false);
}

void Level_TurtleRace_4::OnFrame() {
  BaseLevel::OnFrame();
  // The line stays on the track also once the race is decided (it can still be dragged).
  if (posEnd) {
    tv::Vec3 p = posEnd->localPosition();
    const float y = std::clamp(p.y, kLowest, kHighest);
    if (y != p.y) posEnd->SetLocalPosition({p.x, y, p.z});
  }
  if (isEnd) return;
  if (isCanMoveRabbit) race::Run(theRabbit.get(), speedRabbit);
  if (isCanMoveTurtle) race::Run(theTurtle.get(), speedTurtle);
  CheckAnswer();
}

void Level_TurtleRace_4::CheckAnswer() {
  if (!posEnd || !posEnd_Top || !theRabbit || !theTurtle) return;
  const bool reachesRabbit = posEnd_Top->position().y >= theRabbit->position().y;
  // A racer has crossed once it is at or past the line: no step is too long for that.
  // Judged once: the level reloads.
  race::Judge(*this, isEnd, reachesRabbit && race::ReachedWorld(theRabbit.get(), posEnd.get()),
      !reachesRabbit && race::ReachedWorld(theTurtle.get(), posEnd.get()));
}

void Level_TurtleRace_4::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

void Level_TurtleRace_4::RightAnswer() {
  BaseLevel::RightAnswer();
  race::Show(winMark.get(), true);
}

TOLVARY_COMPONENT(Level_TurtleRace_4, BaseLevel,
    TV_FIELDS(btStart, theRabbit, theTurtle, posStartRabbit, posStartTurtle, posEnd, posEnd_Top, panelRestart,
              winMark, speedRabbit, speedTurtle)
    TV_METHODS(StartMove, OnBeginDrag, OnEndDrag));
