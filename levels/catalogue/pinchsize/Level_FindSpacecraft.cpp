/*
 * A single size watch carries the level: when the flame's x scale reaches the bound it stops the
 * pinch, shows objDone and wins.
 */
#include "levels/catalogue/pinchsize/Level_FindSpacecraft.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinchsize/PinchsizeCommon.h"

void Level_FindSpacecraft::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (!FireScale) return;
  // Copied once here, so changing maxCanoScale later does not move the bound.
  const float bound = maxCanoScale;
  pinchsize::WatchSize(this, FireScale.get(), [bound](const tv::Vec3& s) { return s.x >= bound; }, [this] {
    if (zoomObject) zoomObject->isCanZoom = false;
    if (objDone) objDone->SetActive(true);
    RightAnswer();
  });
}

void Level_FindSpacecraft::OnDisable() { tv::Routines::StopAll(this); }

TOLVARY_COMPONENT(Level_FindSpacecraft, BaseLevel, TV_FIELDS(FireScale, zoomObject, objDone, maxCanoScale));
