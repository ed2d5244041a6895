// No matches left: hold the stick up to the sun until it catches fire, then bring it to the
// candle's wick. Tapping the empty matchbox is a wrong answer and starts the level again.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"
#include "levels/framework/DragUI.h"

class Level_LitCandle_2 : public BaseLevel {
 public:
  static constexpr float kSunReach = 0.3f;     // world units from the sun to catch fire
  static constexpr float kCandleReach = 0.25f; // world units from the wick

  tv::Ref<DragUI> dragUI1;        // the stick
  tv::Ref<tv::Transform> sun;
  tv::Ref<tv::Image> view1;       // the stick's picture
  tv::SpriteName sp1;                // ... burning
  tv::Ref<tv::Transform> tfCheck; // the candle's wick
  tv::Ref<tv::GameObject> fire;   // the candle's flame

  void OnFrame() override;

  bool IsLit() const { return isDone1; }

 private:
  bool isDone1 = false;
  bool isDone2 = false;
};
