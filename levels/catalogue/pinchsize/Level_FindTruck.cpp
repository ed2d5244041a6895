/*
 * A single size watch stops the pinch and wins the level once the truck's x scale has come down to
 * the bound.
 */
#include "levels/catalogue/pinchsize/Level_FindTruck.h"

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/pinchsize/PinchsizeCommon.h"

void Level_FindTruck::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // Without a truck no watch starts, so this class never calls the win.
  if (!TruckScale) return;
  const float bound = minTruck;
  pinchsize::WatchSize(this, TruckScale.get(), [bound](const tv::Vec3& s) { return s.x <= bound; }, [this] {
    if (zoomObject) zoomObject->isCanZoom = false;
    RightAnswer();
  });
}

void Level_FindTruck::OnDisable() { tv::Routines::StopAll(this); }

TOLVARY_COMPONENT(Level_FindTruck, BaseLevel, TV_FIELDS(TruckScale, zoomObject, minTruck));
