// "Finish the target": one ring of the target is missing and the loose ring is too big for
// its place. Pinched to the size of the gap, the ring is right (and stays right whatever the
// pinch does after); dropped on the target's middle it snaps in and fills the gap.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/ZoomObject.h"

class Level_FindCircle_2 : public BaseLevel {
 public:
  static constexpr float kMaxScale = 0.67f;  // the sizes that fit the gap (x scale, both ends in)
  static constexpr float kMinScale = 0.6f;
  static constexpr float kReach = 0.25f;     // world units from the centre, on x and on y
  static constexpr float kFitScale = 0.7f;   // the ring's size in its place
  static constexpr float kMoveTime = 1.0f;

  tv::Ref<tv::Transform> objScale;  // the ring the pinch shrinks
  tv::Ref<ZoomObject> zoomObject;
  tv::Ref<DragUI> dragScale;
  tv::Ref<tv::Transform> center;
  float maxCanoScale = 0.75f;  // set to kMaxScale / kMinScale before the first frame
  float minCanoScale = 0.65f;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  bool isDone() const { return isDone_; }
  bool isEnd() const { return isEnd_; }

 private:
  bool isDone_ = false;
  bool isEnd_ = false;
};
