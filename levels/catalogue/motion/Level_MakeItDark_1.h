// "Make it dark": a finger held on the screen for two seconds dims it.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_MakeItDark_1 : public BaseLevel {
 public:
  static constexpr float kHoldSeconds = 2.f;

  tv::Ref<tv::Image> bgHide;  // full screen, transparent until solved

  void OnFrame() override;
  void OnClickDown() { isHolding = true; }
  void OnClickUp() {
    isHolding = false;
    time = 0;
  }

 private:
  float time = 0;
  bool isHolding = false;
  bool isEnd = false;
};
