// The cat hides in a box by the street; the guard dog must be sent off after a bone before
// the box can be lifted, and then the cat slips home past the sleeping dogs.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_CatCrossDogs : public BaseLevel {
 public:
  static constexpr float kLeave = 0.5f;   // world units dragUI1 must leave posEnd by
  static constexpr float kReach = 0.25f;  // world units from posEnd1
  static constexpr float kDogRunSeconds = 1.0f;

  tv::Ref<tv::Transform> posEnd;   // where the first stage starts (the box)
  tv::Ref<tv::Transform> posEnd1;  // home
  tv::Ref<tv::Transform> posDog;   // where the guard dog runs to
  tv::Ref<DragUI> dragUI1;         // stage 1: the box over the cat
  tv::Ref<DragUI> dragUI2;         // stage 2: the cat
  tv::Ref<tv::Image> imgDog;
  tv::SpriteName spDog;
  tv::Ref<tv::GameObject> objDog1;
  tv::Ref<tv::GameObject> objDog2;
  tv::Ref<tv::GameObject> objAttack;

  int stage = 0;  // 0: dog on guard, 1: box can be moved, 2: cat can be moved, 3: home

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDog();
};
