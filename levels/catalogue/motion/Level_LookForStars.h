// "Make the cows see stars": a hard shake of the phone makes every cow dizzy and shows
// the stars circling their heads.
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_LookForStars : public BaseLevel {
 public:
  static constexpr float kShakeThreshold = 12.f;

  std::vector<tv::Ref<tv::Image>> Cows;
  std::vector<tv::SpriteName> sprCows;  // [1]: the dizzy cow
  std::vector<tv::Ref<tv::GameObject>> Stars;

  void OnFrame() override;

 private:
  void CheckShakeTrigger();
  bool shaken_ = false;
};
