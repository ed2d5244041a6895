// "Don't let the cat get wet": the rain falls as long as clouds hide the sun. Once every
// cloud has been dragged well away from the sun, the rain dries up and the cat smiles.
// Dragging the cat out of the rain is a wrong answer (it goes back).
#pragma once
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_CatNotGetWet : public BaseLevel {
 public:
  // World distance every cloud keeps from the sun once the sky is clear.
  static constexpr float kClearDistance = 1.5f;
  static constexpr float kRainStopSeconds = 1.0f;

  std::vector<tv::Ref<tv::Transform>> clouds;
  tv::Ref<tv::Transform> sun;
  tv::Ref<tv::Image> rain;  // its fill amount is how much rain falls
  tv::Ref<tv::Image> player;
  tv::SpriteName spSmilePlayer;

  void OnFrame() override;

 private:
  bool SkyClear() const;

  bool isSun = false;
};
