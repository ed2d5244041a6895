// A lion stalks a man. Two clouds hang in the sky; the storm cloud dragged over the lion
// brings the lightning down, and the lion runs. Wrong controls put everyone back.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

namespace tv { class Image; }

class Level_SaveFromLion : public BaseLevel {
 public:
  static constexpr float kStrikeScale = 1.1f;
  static constexpr float kStrikeSeconds = 0.1f;
  static constexpr float kSettleSeconds = 0.1f;

  tv::Ref<tv::Transform> thunder;
  tv::Ref<DragUI> cloud, cloud1;
  tv::Ref<tv::Image> lion, human;
  tv::SpriteName spLionRun;
  bool isComplete = false;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  // A cloud reached the target `over`: it stops, settles over it, and the lightning strikes.
  void CheckAnswer(DragUI* hit, tv::Transform* over);

 private:
  tv::Vec3 cloudStart_, cloud1Start_, lionStart_, humanStart_;
};

// On each cloud: tells the level when the cloud meets the target (a collider tagged "Finish").
class Level_SaveFromLion_Cloud : public tv::Component {
 public:
  tv::Ref<Level_SaveFromLion> levelCurrent;
  void OnTriggerEnter2D(tv::Collider2D* other) override;
};
