// The spacecraft is held by three clamps: pull every one of them well away and it lifts off.
// The big start button beside it does nothing of the kind.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_LaunchSpacecraft : public BaseLevel {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kLiftBy = 400.f;  // canvas units the craft rises after the win
  static constexpr float kLiftSeconds = 0.9f;

  tv::Ref<tv::Image> rocket;
  tv::SpriteName spDoneRocket;  // the craft with its engine lit
  tv::Ref<tv::Transform> v1, v2, v3;  // the clamps, moved by their DragUIs

  void OnFirstFrame() override;
  void RightAnswer() override;

  // Bound to each clamp's end drag.
  void EndDragObjectV1();
  void EndDragObjectV2();
  void EndDragObjectV3();
  // Right when all three clamps are off.
  void CheckAnswer();

  bool Removed(int i) const { return removed_[i]; }

 private:
  void EndDragObject(int i, tv::Transform* v);

  float distancePos = 1;  // world units a clamp must be pulled away from the craft
  bool removed_[3] = {false, false, false};
  bool lifted_ = false;
};
