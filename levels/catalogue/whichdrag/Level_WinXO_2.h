// Noughts and crosses, nought to play: drag the nought to the cell that wins, then press done.
// The win line is drawn when the nought is placed and lights up on done.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Image; }
class DragUI;

class Level_WinXO_2 : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;
  static constexpr float kPlaceSeconds = 0.5f;
  static constexpr float kLightSeconds = 1.0f;

  tv::Ref<tv::Transform> tfO;
  tv::Ref<tv::Transform> posODone;
  tv::Ref<tv::Image> imgX;
  bool isDone = false;

  void OnFrame() override;
  void OnclickDone();

 private:
  tv::RuntimeOnly<bool> lighting_;
};
