// The baby cries because it is hungry: bring the bottle to the baby first; then the baby can
// be carried to the bed, where it falls asleep. Shaking the teddy at it is a wrong answer
// and starts the level again.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_MakeBabySleep : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;  // world units

  tv::Ref<DragUI> dragUI1;  // the baby (takes no touches until fed)
  tv::Ref<DragUI> dragUI2;  // the bottle
  tv::Ref<DragUI> dragUI3;  // the bed
  tv::Ref<tv::Image> viewBaby;  // the baby's mood
  tv::SpriteName spBaby;           // ... fed and sleepy
  tv::Ref<tv::Image> viewDone;  // the bed's picture
  tv::SpriteName spDone;           // ... with the baby asleep in it

  void OnFrame() override;

  bool IsFed() const { return isDone1; }

 private:
  bool isDone1 = false;
  bool isDone2 = false;
};
