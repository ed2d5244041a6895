/*
 * Sends clicks on four buttons to WrongAnswer and clicks on the ant to this class's RightAnswer,
 * which shows the found mark at once and passes the win to the base after a delay.
 */
#include "levels/catalogue/tapfind/Level_FarthestThing.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FarthestThing::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  for (tv::Button* b : {theDeer.get(), theSun.get(), thePyramid.get(), theUFO.get()})
    tap::Wire(b, [this] { WrongAnswer(); });
  tap::Wire(theAnt.get(), [this] { RightAnswer(); });
}

void Level_FarthestThing::RightAnswer() {
  if (antFound && !IsSolved()) antFound->SetActive(true);
  tv::Timers::After(this, kRightDelay, [this] {
    // Asked when the timer fires, because the level may have begun to leave during the wait.
    if (!Leaving()) BaseLevel::RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_FarthestThing, BaseLevel, TV_FIELDS(theDeer, theSun, thePyramid, theUFO, theAnt, panelEnd, antFound));
