/*
 * Counts taps on the trap and, once it is armed, tests the rabbit's step against it. A catch stops
 * and hides the rabbit, which takes it out of the judging in CheckAnswer and leaves the turtle to
 * finish. A frame runs the racers, then tests the trap, then judges; a loss restores the racers
 * and disarms the trap.
 */
#include "levels/catalogue/race/Level_TurtleRace_5.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/race/RaceCommon.h"

void Level_TurtleRace_5::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btStart) btStart->onClick.AddListener([this] { StartMove(); });
  if (imgTrap)
    if (auto* b = imgTrap->gameObject()->GetComponent<tv::Button>()) b->onClick.AddListener([this] { OnClickTrap(); });
  ShowTrap(countTrap);
}

void Level_TurtleRace_5::ShowTrap(int stage) {
  // A stage without a sprite leaves the last one showing, so countTrap may grow past the list.
  if (imgTrap && stage >= 0 && stage < static_cast<int>(sprTraps.size())) imgTrap->sprite = sprTraps[stage];
}

void Level_TurtleRace_5::OnClickTrap() {
  ++countTrap;
  ShowTrap(countTrap);
}

void Level_TurtleRace_5::StartMove() {
  if (IsSolved()) return;
  isEnd = false;
  isCanMoveRabbit = true;
  // Gives the first frame's crossing test a true starting x, not the initial 0 or the finish of a
  // lost race.
  if (theRabbit) rabbitLastX_ = theRabbit->position().x;
  race::Show(panelRestart.get(), false);
}

void Level_TurtleRace_5::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  if (isCanMoveRabbit) race::Run(theRabbit.get(), speedRabbit);
  race::Run(theTurtle.get(), speedTurtle);
  tv::GameObject* rabbit = theRabbit ? theRabbit->gameObject() : nullptr;
  if (countTrap >= kArmedAt && rabbit && rabbit->activeSelf() && imgTrap) {
    // At 2.0 units a second a 0.5 s frame steps 1.0: going from x 2.4 to 3.4, the rabbit ends 0.4
    // from a trap at 3.0, beyond kCatch, but is caught as a crossing.
    const tv::Vec3 r = theRabbit->position();
    const tv::Vec3 t = imgTrap->transform()->position();
    // Caught when on the trap, or when this frame's step carried it over the trap.
    const bool over = std::fabs(r.x - t.x) <= kCatch || (rabbitLastX_ < t.x && r.x >= t.x);
    if (over && std::fabs(r.y - t.y) <= kLane) {
      isCanMoveRabbit = false;
      rabbit->SetActive(false);
      if (!sprCaught.empty()) imgTrap->sprite = sprCaught;
    }
  }
  if (theRabbit) rabbitLastX_ = theRabbit->position().x;
  CheckAnswer();
}

void Level_TurtleRace_5::CheckAnswer() {
  const bool rabbitShown = theRabbit && theRabbit->gameObject()->activeSelf();
  race::Judge(*this, isEnd, rabbitShown && race::ReachedLocal(theRabbit.get(), posEnd.get()),
      race::ReachedLocal(theTurtle.get(), posEnd.get()));
}

void Level_TurtleRace_5::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  race::Restart(panelRestart.get(), theRabbit.get(), posStartRabbit.get(), theTurtle.get(), posStartTurtle.get());
  countTrap = 0;
  ShowTrap(0);
}

void Level_TurtleRace_5::RightAnswer() {
  BaseLevel::RightAnswer();
  race::Show(winMark.get(), true);
}

TOLVARY_COMPONENT(Level_TurtleRace_5, BaseLevel,
    TV_FIELDS(btStart, theRabbit, theTurtle, posEnd, posStartRabbit, posStartTurtle, imgTrap, sprTraps, sprCaught,
              panelRestart, winMark, speedRabbit, speedTurtle)
    TV_METHODS(StartMove, OnClickTrap));
