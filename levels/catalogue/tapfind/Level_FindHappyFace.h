// "Find the happy face.": a crowd of sad and cross faces, and a bee among them. The bee is
// the only one smiling: tapping it draws a circle round it and wins. The faces only click.
// The hint draws the circle without answering.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_FindHappyFace : public BaseLevel {
 public:
  tv::Ref<tv::Button> theBee;
  tv::Ref<tv::Image> imgCircle;  // the circle round the bee, drawn by its fill amount

  void OnFirstFrame() override;
  void RightAnswer() override;
  void UseHint() override;
};
