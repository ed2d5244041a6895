// "Find the truck": the picture is the truck itself, so close that only a piece of it shows.
// Pinch it smaller until it is small enough (minTruck, reached counts) and the level is won;
// the little vehicles around it are decoys.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_FindTruck : public BaseLevel {
 public:
  tv::Ref<tv::Transform> TruckScale;  // the truck the pinch shrinks
  tv::Ref<ZoomObject> zoomObject;
  float minTruck = 0.15f;  // x scale at which the whole truck is in sight

  void OnFirstFrame() override;
  void OnDisable() override;
};
