/*
 * Wins as soon as the crow comes within reach of the water, without waiting for a drop, and plays
 * the drinking animation alongside the answer.
 */
#include "levels/catalogue/drag/Level_CrowDrinkWater.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_CrowDrinkWater::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !tfPlayer || !tfCheckDone) return;
  if (drag::Dist(tfPlayer.get(), tfCheckDone.get()) <= kReach) {
    isDone = true;
    if (dragPlayer) dragPlayer->SetActiveDrag(false);
    if (posDrink) tv::Tweens::Move(tfPlayer.get(), posDrink->position(), kDrinkSeconds)->SetEase(tv::Ease::OutQuad);
    tv::Tweens::RotateZ(tfPlayer.get(), kDrinkDegrees, kDrinkSeconds);
    if (objWater) {
      objWater->gameObject()->SetActive(true);
      // The target is a local y, not an offset, hence the addition: from 10 the water rises to 34.
      tv::Tweens::LocalMoveY(objWater.get(), objWater->localPosition().y + kRise, kDrinkSeconds);
    }
    // kDrinkSeconds is also the length of the tweens, so the splash waits for them to end.
    if (objSplash) tv::Timers::After(this, kDrinkSeconds, [this] { drag::Pop(objSplash.get(), 0.3f); });
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_CrowDrinkWater, BaseLevel,
    TV_FIELDS(tfPlayer, tfCheckDone, dragPlayer, posDrink, objWater, objSplash));
