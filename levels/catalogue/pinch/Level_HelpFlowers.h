// "Help the flowers": the little cloud is too small to rain. Pinched big enough, it stops
// growing; brought over the flowers, it settles there, rains and the flowers bloom.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/ZoomObject.h"

class Level_HelpFlowers : public BaseLevel {
 public:
  static constexpr float kRainReach = 0.5f;    // world units from the rain spot
  static constexpr float kSettleSeconds = 1.0f;

  tv::Ref<tv::Transform> sunScale;  // the cloud the player zooms
  tv::Ref<ZoomObject> zoomObject;
  float maxCanoScale = 1;
  tv::Ref<tv::Transform> rain;      // where the cloud rains on the flowers
  tv::Ref<tv::Image> flower1, flower2;
  tv::SpriteName spFlower1, spFlower2;  // blooming
  tv::Ref<tv::GameObject> rainDrops;  // shown while the cloud settles (optional)

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Bloom();
  bool isDone = false;
};
