// Grandma guards the fish bowl until the television is on; then the cat may sneak to it.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CatCatchFish_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;
  static constexpr float kCatchSeconds = 0.4f;  // the fish out of the bowl to the cat
  static constexpr tv::Vec2 kCaughtAt{50.f, 40.f};  // where it ends, canvas units from the cat

  tv::Ref<tv::Transform> posEnd;
  tv::Ref<DragUI> dragUI1;  // the cat
  bool isDone = false;      // the television is on
  tv::Ref<tv::Image> imgTV;
  tv::SpriteName spTV;
  tv::Ref<tv::Image> imgPlayer;
  tv::SpriteName spPlayer;
  // The solved picture: the fish the cat takes out of the bowl (optional).
  tv::Ref<tv::Transform> objFish;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTV();
};
