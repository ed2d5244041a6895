// The bucket has lost its handle and cannot be carried. Put the handle on it (the bucket
// takes touches from then on), carry it under the tap, and the water runs in three steps.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FillBucket_1 : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;     // world units
  static constexpr float kStepSeconds = 0.5f;  // between the pictures of the water

  tv::Ref<DragUI> dragUI1;  // the bucket (its image takes no touches until it has the handle)
  tv::Ref<DragUI> dragUI2;  // the handle
  tv::Ref<tv::Transform> tfCheck;  // under the tap
  tv::Ref<tv::Image> viewDone;     // the water
  tv::SpriteName sp1, sp2, sp3;    // a little, half, full

  void OnFrame() override;
  // A wrong answer starts the level again.
  void WrongAnswer() override;

 private:
  void ShowStep(int step);

  bool isDone1 = false;  // the handle is on
  bool isDone2 = false;  // the bucket stands under the tap
};
