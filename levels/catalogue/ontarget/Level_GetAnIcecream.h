// The ice cream van hands a cone out of its window only to someone standing under it: drag
// the girl there (dragging the cone to her does nothing) and it comes down into her hand.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_GetAnIcecream : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;  // world units
  static constexpr float kDropSeconds = 0.5f;

  tv::Ref<DragUI> tfCream;             // the ice cream; it comes to the world origin
  tv::Ref<DragUI> tfHead;              // the girl
  tv::Ref<tv::Transform> tfCheckDone;  // the spot under the window

  void OnFrame() override;

 private:
  bool isDone = false;
};
