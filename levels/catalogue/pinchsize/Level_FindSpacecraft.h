// "Send the rocket into space": its engine only flickers. Spread on the flame until it is full
// size: the pinch stops, the launch (objDone) shows and the level is won.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_FindSpacecraft : public BaseLevel {
 public:
  tv::Ref<tv::Transform> FireScale;  // the flame the pinch grows
  tv::Ref<ZoomObject> zoomObject;
  tv::Ref<tv::GameObject> objDone;  // the launch, shown on success
  float maxCanoScale = 1;           // the flame's full size (x scale, reached counts)

  void OnFirstFrame() override;
  void OnDisable() override;
};
