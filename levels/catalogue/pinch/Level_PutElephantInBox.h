// "Put the elephant in the fridge": the fridge is too small, and the elephant dragged before
// it is enlarged goes back. Pinched big enough, the fridge stops growing, and the elephant
// dropped near it goes in.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/ZoomObject.h"

class Level_PutElephantInBox : public BaseLevel {
 public:
  static constexpr float kReach = 1.0f;  // world units from the fridge

  tv::Ref<tv::Transform> fridgeScale;
  tv::Ref<ZoomObject> zoomObject;
  float maxFridgeScale = 1;
  tv::Ref<tv::Transform> theElephant;  // dragged through DragUI; its end drag calls OnEndDrag
  tv::Ref<tv::Transform> theBox;

  void OnFirstFrame() override;
  void OnDisable() override;
  void WrongAnswer() override;
  void OnEndDrag();

  bool isCanCheck() const { return isCanCheck_; }

 private:
  bool isCanCheck_ = false;
  bool isDone = false;
  tv::Vec3 elephantStart_;
  tv::Vec3 boxCorners_[4];  // the box's world corners at the start
};
