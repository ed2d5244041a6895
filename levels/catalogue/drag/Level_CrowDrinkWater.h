// The thirsty crow: no pebbles needed, the crow simply flies to the water.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CrowDrinkWater : public BaseLevel {
 public:
  static constexpr float kReach = 0.75f;  // world units from the water
  // The solved picture: the crow lands on the rim and bends to drink, the water rises to it.
  static constexpr float kDrinkDegrees = -35.f;
  static constexpr float kRise = 24.f;  // canvas units
  static constexpr float kDrinkSeconds = 0.5f;

  tv::Ref<tv::Transform> tfPlayer;     // the crow
  tv::Ref<tv::Transform> tfCheckDone;  // the water
  tv::Ref<DragUI> dragPlayer;
  tv::Ref<tv::Transform> posDrink;     // where the crow lands (optional)
  tv::Ref<tv::Transform> objWater;     // the water that rises (optional, shown on the win)
  tv::Ref<tv::GameObject> objSplash;   // shown on the win (optional)

  void OnFrame() override;
  // Decoys (the pebbles) use the base's decoy drag pair: one that really moved is a wrong
  // answer. They drag as ComeBackFirstPos, so a let-go pebble drops back where it lay.

 private:
  bool isDone = false;
};
