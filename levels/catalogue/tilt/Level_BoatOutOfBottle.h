// "Get the ship out of the bottle": it is far too big for the neck. Pinched small enough it
// stops shrinking, and tilting the phone to the right then sails it out through the neck.
// Tilting before the ship is small does nothing.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_BoatOutOfBottle : public BaseLevel {
 public:
  static constexpr float kTiltRight = 0.5f;  // acceleration x (g) of a phone tilted right
  static constexpr float kSailSeconds = 1.0f;

  tv::Ref<tv::Transform> canoScale;  // the ship, scaled by the pinch
  float minCanoScale = 0.3f;
  tv::Ref<ZoomObject> zoomObject;
  tv::Ref<tv::Transform> posEnd;  // outside the bottle

  void OnFirstFrame() override;
  void OnFrame() override;
  bool ended() const { return isEnd; }

 private:
  tv::Routine WaitSmallEnough();

  tv::Vec3 dir;
  bool isEnd = false;
};
