// "Make everything green": bring the two clouds together so it rains and the grass turns
// green, plant the sapling in the green grass, paint the question green with the brush, and
// last push the clouds apart so that the sun comes out. Each step needs the one before it.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_PaintGreen : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;     // world units
  static constexpr float kRainSeconds = 1.f;
  static constexpr float kApartX = 300.f;    // local |x| each cloud needs for the finish
  static constexpr float kAwayX = 1000.f;    // world x the clouds fly to
  static constexpr float kAwaySeconds = 1.f;

  tv::Ref<DragUI> dragSon;                 // the paint brush
  tv::Ref<DragUI> dragCloud1, dragCloud2;
  tv::Ref<DragUI> dragTK;                  // the sapling
  tv::Ref<tv::Image> viewRain;             // filled from 0
  tv::Ref<tv::Image> viewCo;               // the grass
  tv::SpriteName spCo;
  tv::Ref<tv::Image> viewTK;               // where the tree grows
  tv::SpriteName spTK;

  void OnFirstFrame() override;
  void OnFrame() override;
  void CheckAnswer();

  bool RainDone() const { return isDone_; }
  bool TreeDone() const { return isDone2_; }
  bool PaintDone() const { return isDone3_; }

 private:
  tv::Vec3 brushStart_;
  bool isDone_ = false, isDone2_ = false, isDone3_ = false, finishing_ = false;
};
