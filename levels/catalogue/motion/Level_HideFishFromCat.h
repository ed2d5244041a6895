// "Hide the fish from the cat": a finger held over the cat's eyes for a second keeps
// them shut.
#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_HideFishFromCat : public BaseLevel {
 public:
  tv::Ref<tv::Image> theCat;
  tv::SpriteName theCatOpenEye;
  tv::SpriteName theCatCloseEye;
  // Eyelids over the open eyes (pivot at their top): they come down as the finger is held
  // and go back up when it lifts, so the player sees the hold working.
  std::vector<tv::Ref<tv::Transform>> eyelids;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void OnPointDown() { isHolding = true; }
  void OnPointUp();

 private:
  static constexpr float kLidOpenSpeed = 6.f;  // lid heights per second when the finger lifts
  void ShowLids(float closed);

  float lidClosed = 0;  // 0 open .. 1 shut
  float timer = 0;
  float timeNeedHold = 1.f;
  bool isHolding = false;
  bool isEnd = false;
};
