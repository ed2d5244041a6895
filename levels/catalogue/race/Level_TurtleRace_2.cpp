/*
 * Lets the player trade the two bikes before the start, then runs animals and bikes together until
 * an animal reaches the line. BeginDrag and EndDrag settle where a bike lands and whether
 * isRightSwitch is set; StartMove locks the bikes, and OnFrame picks each animal's speed from that
 * flag. A loss puts everything back and unlocks the bikes for another try.
 */
#include "levels/catalogue/race/Level_TurtleRace_2.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/catalogue/race/RaceCommon.h"
#include "levels/framework/DragUI.h"

void Level_TurtleRace_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (btStart) btStart->onClick.AddListener([this] { StartMove(); });
  // These world positions are both the places a loss restores and the slots the bikes trade in
  // EndDrag.
  if (theRabbit) startRabbit_ = theRabbit->position();
  if (theTurtle) startTurtle_ = theTurtle->position();
  if (bikeRabbit) startBikeRabbit_ = bikeRabbit->position();
  if (bikeTurtle) startBikeTurtle_ = bikeTurtle->position();
}

void Level_TurtleRace_2::BeginDrag(tv::Transform* tran) {
  dragged_.Reset(tran);
  if (tran) dragFrom_ = tran->position();
}

void Level_TurtleRace_2::EndDrag() {
  tv::Transform* bike = dragged_.get();
  // Cleared before the early returns, so no exit leaves an old drag behind.
  dragged_.Reset(nullptr);
  if (!bike || !bikeRabbit || !bikeTurtle) return;
  tv::Transform* other = nullptr;
  tv::Transform* own = nullptr;
  const std::string& name = bike->gameObject()->name();
  if (name == "BikeRabbit") {
    other = theTurtle.get();
    own = theRabbit.get();
  } else if (name == "BikeTurtle") {
    other = theRabbit.get();
    own = theTurtle.get();
  } else {
    return;
  }
  // Tested before the bike's own animal, so where both are within kReach the swap wins. Either
  // bike will do: both snap to each other's start.
  if (other && drag::Dist(bike, other) <= kReach) {
    bikeRabbit->SetPosition(startBikeTurtle_);
    bikeTurtle->SetPosition(startBikeRabbit_);
    isRightSwitch = true;
    return;
  }
  if (own && drag::Dist(bike, own) <= kReach) {
    bikeRabbit->SetPosition(startBikeRabbit_);
    bikeTurtle->SetPosition(startBikeTurtle_);
  } else {
    bike->SetPosition(dragFrom_);
  }
  isRightSwitch = false;
}

void Level_TurtleRace_2::SetBikesDraggable(bool draggable) {
  for (tv::Transform* bike : {bikeRabbit.get(), bikeTurtle.get()}) {
    if (!bike) continue;
    if (auto* d = bike->gameObject()->GetComponent<DragUI>()) d->SetActiveDragNew(draggable);
  }
}

void Level_TurtleRace_2::StartMove() {
  if (IsSolved()) return;
  isEnd = false;
  race::Show(panelRestart.get(), false);
  SetBikesDraggable(false);
}

void Level_TurtleRace_2::OnFrame() {
  BaseLevel::OnFrame();
  if (isEnd) return;
  // The bikes keep their speeds and the animals trade theirs: with the default values, after a
  // swap the rabbit runs at 0.5 with the bicycle and the turtle at 2.0 with the motorbike.
  race::Run(theRabbit.get(), isRightSwitch ? speedTurtle : speedRabbit);
  race::Run(theTurtle.get(), isRightSwitch ? speedRabbit : speedTurtle);
  race::Run(bikeRabbit.get(), speedRabbit);
  race::Run(bikeTurtle.get(), speedTurtle);
  CheckAnswer();
}

void Level_TurtleRace_2::CheckAnswer() {
  race::Judge(*this, isEnd, race::ReachedLocal(theRabbit.get(), posEnd.get()),
      race::ReachedLocal(theTurtle.get(), posEnd.get()));
}

void Level_TurtleRace_2::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  race::Show(panelRestart.get(), true);
  if (theRabbit) theRabbit->SetPosition(startRabbit_);
  if (theTurtle) theTurtle->SetPosition(startTurtle_);
  if (bikeRabbit) bikeRabbit->SetPosition(startBikeRabbit_);
  if (bikeTurtle) bikeTurtle->SetPosition(startBikeTurtle_);
  SetBikesDraggable(true);
  isRightSwitch = false;
}

void Level_TurtleRace_2::RightAnswer() {
  BaseLevel::RightAnswer();
  race::Show(winMark.get(), true);
}

TOLVARY_COMPONENT(Level_TurtleRace_2, BaseLevel,
    TV_FIELDS(btStart, theRabbit, theTurtle, posEnd, bikeRabbit, bikeTurtle, panelRestart, winMark, speedRabbit,
              speedTurtle)
    TV_METHODS(StartMove, BeginDrag, EndDrag));
