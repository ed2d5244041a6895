/*
 * Drives a car towards a finish while the player holds a plank. The press handlers record the hold
 * and turn the plank; OnFrame moves the car and judges it by world x: before the span nothing is
 * checked, within it the plank must be held, past the finish the level is solved. Go starts the
 * motion, and a break or the right answer ends it.
 */
#include "levels/catalogue/shake/Level_HelpCarCrossBridge.h"

#include "core/GameController.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_HelpCarCrossBridge::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // Go once: after the bridge broke, the car stays where it fell (the restart panel is up).
  tap::Wire(goBtn.get(), [this] {
    if (isBroken || isPassed) return;
    canMove = true;
    if (goBtn) goBtn->interactable = false;
  }, true);
  tap::Wire(restartBtn.get(), [this] { RestartHanle(); }, true);
  LayPlank();
}

void Level_HelpCarCrossBridge::IsPointerDownCover() {
  isCoverHeld = true;
  LayPlank();
}

void Level_HelpCarCrossBridge::IsPointerUpCover() {
  isCoverHeld = false;
  LayPlank();
}

void Level_HelpCarCrossBridge::LayPlank() {
  // After a break the plank keeps its angle, whatever the finger does.
  if (!coverBtn || isBroken) return;
  coverBtn->SetLocalEulerAngles({0, 0, isCoverHeld ? 0.f : kLoosePlankDegrees});
}

void Level_HelpCarCrossBridge::RestartHanle() {
  if (GameController* gc = GameController::Instance()) gc->ResetLevel();
}

void Level_HelpCarCrossBridge::OnFrame() {
  BaseLevel::OnFrame();
  if (!canMove || isPassed || !carObj) return;
  // Scaled by frame time: 0.5 units a second over a 0.02 second frame moves the car 0.01. The
  // tests below expect x to grow, so the car's right must point towards smaller x.
  carObj->Translate(carObj->right() * (-speedCard * tv::Time::deltaTime));
  if (!posCheckStart || !posCheckEnd || !posEndCar) return;
  const float x = carObj->position().x;
  if (x < posCheckStart->position().x) return;
  // One frame on the span without the hold is enough to break it.
  if (x < posCheckEnd->position().x && !isCoverHeld) {
    WrongAnswer();
    canMove = false;
    isBroken = true;
    if (brigdeLeftObj) brigdeLeftObj->SetLocalEulerAngles({0, 0, kBreakDegrees});
    if (brigdeRightObj) brigdeRightObj->SetLocalEulerAngles({0, 0, -kBreakDegrees});
    if (panelRestart) panelRestart->SetActive(true);
  }
  if (x > posEndCar->position().x) RightAnswer();
}

void Level_HelpCarCrossBridge::RightAnswer() {
  BaseLevel::RightAnswer();
  // Stops OnFrame from answering again on each later frame.
  isPassed = true;
  canMove = false;
}

TOLVARY_COMPONENT(Level_HelpCarCrossBridge, BaseLevel,
    TV_FIELDS(coverBtn, goBtn, restartBtn, panelRestart, carObj, brigdeLeftObj, brigdeRightObj, posCheckStart,
              posCheckEnd, posEndCar, speedCard)
    TV_METHODS(IsPointerDownCover, IsPointerUpCover, RestartHanle));
