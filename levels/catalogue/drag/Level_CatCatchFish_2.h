// Grandma guards the fish bowl until the television is on; then the cat may sneak to it.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CatCatchFish_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;

  tv::Ref<tv::Transform> posEnd;
  tv::Ref<DragUI> dragUI1;  // the cat
  bool isDone = false;      // the television is on
  tv::Ref<tv::Image> imgTV;
  tv::SpriteName spTV;
  tv::Ref<tv::Image> imgPlayer;
  tv::SpriteName spPlayer;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTV();
};
