// An elephant is far too heavy to lift, says its weight tag. Change the tag: with a weight
// of 1 kg or less (0, or a minus weight, too) the elephant can be dragged up to the shelf.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_LiftElephant : public BaseLevel {
 public:
  static constexpr int kLightEnough = 1;  // kilograms

  tv::Ref<tv::Image> voi;              // the elephant, takes no touches at first
  tv::Ref<tv::InputField> txtWeight;   // the weight tag
  tv::Ref<tv::Transform> end;          // the height to lift it to
  // The tag's number as the player reads it (in the language's digits); the field's own
  // text component stays clear under it and only places the caret.
  tv::Ref<tv::Text> txtShown;

  void OnFrame() override;

  bool CanLift() const { return isCanLift; }

 private:
  bool isCanLift = false;
  bool isEnd = false;
};
