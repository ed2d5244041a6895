// "Do you want to watch a video?" The level only asks: answering no is as good as watching.
#pragma once
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; class GameObject; }

class Level_WatchAd_4 : public BaseLevel {
 public:
  tv::Ref<tv::Button> btYes, btNo;
  tv::Ref<tv::GameObject> passedMark;  // shown with the answer

  void OnFirstFrame() override;
  void OnClickYes();
  void OnClickNo();

 private:
  void Pass();
};
