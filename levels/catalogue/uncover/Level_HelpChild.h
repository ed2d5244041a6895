// The boy needs the toilet badly, but a man waits at the only door marked for men. A towel
// hangs over the sign of the second door: pull it away and the man sees that door is a toilet
// too, and runs in. Letting the towel go back where it hung is wrong.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_HelpChild : public BaseLevel {
 public:
  static constexpr float kStayDistance = 0.05f;  // world units: the towel was not moved
  static constexpr float kHangTime = 0.2f;       // the towel goes on its hook
  static constexpr float kWalkTime = 1.0f;       // the man goes in

  tv::Ref<tv::Image> man;
  tv::SpriteName spMan;               // the man on his way
  tv::Ref<DragUI> vay;                // the towel (its end drag calls CheckAnswer)
  tv::Ref<tv::Transform> posCheck;    // where the towel hangs
  tv::Ref<tv::Transform> posFixDoor;  // the hook it goes to
  tv::Ref<tv::Transform> posManGoWC;  // the door the man goes in by

  void CheckAnswer();
  void WrongAnswer() override;

 private:
  bool isComplete = false;
};
