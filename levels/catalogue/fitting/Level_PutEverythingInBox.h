// Five things belong in the box, but only four are in sight: the ring lies under the teddy
// bear. Each thing let go inside the box's rectangle goes in (the box bounces); the fifth one
// in closes the box with a bow.
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/catalogue/fitting/FittingCommon.h"
#include "levels/framework/BaseLevel.h"

class Level_PutEverythingInBox : public BaseLevel {
 public:
  static constexpr int kItems = 5;
  static constexpr float kBounceScale = 1.3f;
  static constexpr float kBounceSeconds = 0.5f;

  tv::Ref<tv::Transform> theBox;     // the box rectangle (shares the items' parent)
  tv::AnimationCurve curve;          // the bounce's ease: up to 1 and back to 0
  tv::Ref<tv::GameObject> bow;       // shown on the box once everything is in

  void OnFirstFrame() override;
  void RightAnswer() override;
  // Bound to every item's drag: the item picked up is drawn above the others.
  void BeginDrag(tv::Transform* tran);
  void EndDrag(tv::Transform* rect);

  int countItems() const { return countItems_; }

 private:
  int countItems_ = 0;
  fitting::RectBounds bounds_;
};
