// Three young men by the pond and a frog on a lily pad: none of the men is the prince. Kiss the
// frog (drag the lips onto it) and it turns into the prince; then tap him. Tapping the frog
// before the kiss, or one of the men, is wrong.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_FindPrince : public BaseLevel {
 public:
  static constexpr float kReach = 0.2f;       // world units from the lips to the frog
  static constexpr float kKissTime = 0.5f;    // the lips swell, then the frog changes
  static constexpr float kKissScale = 1.2f;

  tv::Ref<tv::Button> lipBtn;   // the lips (with a DragUI whose drag calls OnDragLip)
  tv::Ref<tv::Button> FrogBtn;  // the frog
  tv::SpriteName PrinceSpr;     // what the frog becomes

  void OnFirstFrame() override;
  void OnDragLip();
  void OnClickDogDone();

 private:
  bool isDone = false;
};
