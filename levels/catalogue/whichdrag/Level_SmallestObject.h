// Several animals, drawn at sizes that lie; only the one that is really the smallest fits
// into the little target. It settles inside and changes to its placed picture.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

namespace tv { class Image; }

class Level_SmallestObject : public BaseLevel {
 public:
  static constexpr float kReach = 0.25f;
  static constexpr float kSettleSeconds = 0.4f;

  tv::Ref<tv::Transform> tfPlayer;
  tv::Ref<DragUI> dragPlayer;
  tv::Ref<tv::Image> viewPlayer;
  tv::SpriteName spPlayerDone;
  tv::Ref<tv::Transform> tfCheckDone;
  bool isDone = false;

  void OnFrame() override;
};
