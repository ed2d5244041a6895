// Four people in the water, only their heads showing; one of them cannot swim. The
// buttons under them choose; the right one counts only once that head was pulled out.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

namespace tv { class Button; }

class Level_WhoCantSwim : public BaseLevel {
 public:
  static constexpr float kStillThere = 0.45f;  // world units from where the head was

  std::vector<tv::Ref<tv::Button>> lsBtnCheck;  // 0 judges, 1..3 are decoys
  tv::Ref<DragUI> head;

  void OnFirstFrame() override;
  void CheckAnswer();

 private:
  tv::Vec3 headStart_;
};
