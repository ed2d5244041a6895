// The dog is up on a wall and the boy below. Brought to the foot of the ladder, the boy climbs up
// beside the dog (a climbing picture on the way up, standing at the top).
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindDog : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;       // world units
  static constexpr float kClimbY = 400.f;       // the boy's picture, local y at the top of the wall
  static constexpr float kClimbSeconds = 1.0f;

  tv::Ref<tv::Transform> tfPlayer;     // the boy, dragged by its DragUI
  tv::Ref<tv::Transform> tfCheckDone;  // the foot of the ladder
  tv::Ref<tv::Image> viewPlayer;       // the boy's picture, a child of tfPlayer
  tv::SpriteName spPlayerDone, spPlayerNormal;  // climbing, standing

  void OnFrame() override;

 private:
  bool isDone = false;
};
