// A lunch box and a table of things, some of them not food: the five you can eat go in.
// The box bounces at each item it takes; with five in, it closes.
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Image; }

class Level_WhatYouEat : public BaseLevel {
 public:
  static constexpr int kItems = 5;
  static constexpr float kBounceScale = 1.3f;
  static constexpr float kBounceSeconds = 0.5f;

  tv::Ref<tv::Transform> theBox;
  tv::AnimationCurve curve;  // the bounce's ease: up and back to 1
  tv::Ref<tv::Image> imgDone;
  tv::SpriteName spDone;
  int countItems = 0;
  tv::Ref<tv::Transform> currentTransform;

  void OnFirstFrame() override;
  void BeginDrag(tv::Transform* tran) { currentTransform = tran; }
  void EndDrag(tv::Transform* tran);

 private:
  float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};
