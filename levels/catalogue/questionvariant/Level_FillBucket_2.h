// "Fill the bucket with water": the question itself is the water. Dragged onto the spot above
// the bucket it locks there, tips over like a jug and pours into the bucket.
#pragma once

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FillBucket_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;          // world units from posCheckText
  static constexpr float kSnapSeconds = 0.3f;
  static constexpr float kTipAngle = -52.f;      // degrees, the question tips over
  static constexpr float kTipSeconds = 0.5f;
  static constexpr float kPourDelay = 0.3f;      // after the tipping starts
  static constexpr float kPourAngle = 40.f;      // degrees, the stream swings in
  static constexpr float kPourSeconds = 0.5f;

  tv::Ref<tv::Transform> posCheckText;  // where the question pours from
  tv::Ref<DragUI> TxtDrag;              // the drag on the question text
  tv::Ref<tv::Transform> water;         // the stream (hidden until it pours)
  tv::Ref<tv::Image> chauObj;           // the bucket
  tv::SpriteName sprtChauDone;          // the full bucket

  void OnFrame() override;

  bool IsEnd() const { return isEnd_; }

 private:
  void Pour();

  bool isEnd_ = false;
};
