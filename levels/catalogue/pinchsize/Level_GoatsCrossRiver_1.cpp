/*
 * The size watch stops the pinch and calls CheckAnswer, which starts the crossing but does not
 * win. The win waits for CompleteMoveCows, registered by name for the end of the walk.
 */
#include "levels/catalogue/pinchsize/Level_GoatsCrossRiver_1.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinchsize/PinchsizeCommon.h"

void Level_GoatsCrossRiver_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (!treeScale) return;
  const float bound = maxScaleTree;
  // Both axes must pass on the same frame: with a bound of 0.9, a tree at 1.2 by 0.8 is still too
  // thin.
  pinchsize::WatchSize(this, treeScale.get(), [bound](const tv::Vec3& s) { return s.x >= bound && s.y >= bound; },
                       [this] {
                         if (zoomObject) zoomObject->isCanZoom = false;
                         CheckAnswer();
                       });
}

void Level_GoatsCrossRiver_1::CheckAnswer() {
  if (panelWaiting) panelWaiting->SetActive(true);
  for (auto& t : arrCows)
    if (t) t->Play();
  for (tv::SkeletonAnimation* a : {arrCows1Anim.get(), arrCows2Anim.get()})
    if (a) a->SetAnimation(0, "animation", true);
}

void Level_GoatsCrossRiver_1::CompleteMoveCows() {
  // The animations were started looping, so they would play on after the crossing if not cleared.
  for (tv::SkeletonAnimation* a : {arrCows1Anim.get(), arrCows2Anim.get()})
    if (a) a->ClearTracks();
  RightAnswer();
}

void Level_GoatsCrossRiver_1::OnDisable() { tv::Routines::StopAll(this); }

TOLVARY_COMPONENT(Level_GoatsCrossRiver_1, BaseLevel,
    TV_FIELDS(treeScale, zoomObject, maxScaleTree, arrCows, panelWaiting, arrCows1Anim, arrCows2Anim)
    TV_METHODS(CompleteMoveCows));
