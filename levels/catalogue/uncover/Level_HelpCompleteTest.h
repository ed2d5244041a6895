// The climbing test: the climber is tied to a rope that runs up to the anchor on the ledge at
// the top left. Drag him up the wall and over the ledge's edge; once he is past it he climbs
// the last bit to the flag by himself. There is no wrong answer.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/LineRenderer.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_HelpCompleteTest : public BaseLevel {
 public:
  static constexpr float kPastY = 250.0f;   // canvas units: over the ledge ...
  static constexpr float kPastX = -30.0f;   // ... and on its side
  static constexpr float kClimbTime = 1.0f;
  static constexpr tv::Vec3 kTop{-125, 350, 0};  // where the climber ends, by the flag

  tv::Ref<tv::Transform> tfStart, tfsEnd;  // the rope's ends
  tv::Ref<tv::LineRenderer> line;          // the rope
  tv::Ref<DragUI> player;                  // the climber

  void OnFrame() override;

 private:
  bool isComplete = false;
};
