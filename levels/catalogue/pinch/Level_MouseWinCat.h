// "Help the mouse beat the cat": tapping either animal or dragging the props is wrong; the
// mouse wins once it is pinched bigger than the cat.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "levels/framework/BaseLevel.h"

class Level_MouseWinCat : public BaseLevel {
 public:
  static constexpr float kFrightSeconds = 0.4f;  // the cat stares, frightened, then runs
  static constexpr float kRunSeconds = 0.6f;

  tv::Ref<tv::Button> btMouse;  // also carries the ZoomObject
  tv::Ref<tv::Button> btCat;
  float maxScale = 0.8f;        // the mouse's scale that beats the cat
  // The end state: the cat's frightened face, and where it runs to.
  tv::SpriteName spCatScared;
  tv::Ref<tv::Transform> catRunTo;

  void OnFirstFrame() override;
  void OnDisable() override;
  void RightAnswer() override;
};
