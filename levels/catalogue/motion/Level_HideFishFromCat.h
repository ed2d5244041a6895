// "Hide the fish from the cat": a finger held over the cat's eyes for a second keeps
// them shut.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_HideFishFromCat : public BaseLevel {
 public:
  tv::Ref<tv::Image> theCat;
  std::string theCatOpenEye;
  std::string theCatCloseEye;

  void OnFirstFrame() override;
  void OnFrame() override;
  void RightAnswer() override;
  void OnPointDown() { isHolding = true; }
  void OnPointUp();

 private:
  float timer = 0;
  float timeNeedHold = 1.f;
  bool isHolding = false;
  bool isEnd = false;
};
