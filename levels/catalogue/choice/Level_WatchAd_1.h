// A piggy bank full of coins and a video button. Breaking the pig is not the way: games pay
// coins for watching a video, so the video is the answer.
#pragma once
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class Button; class GameObject; }

class Level_WatchAd_1 : public BaseLevel {
 public:
  tv::Ref<tv::Button> btPig;         // the decoy
  tv::Ref<tv::Button> btWatchVideo;
  tv::Ref<tv::GameObject> coinReward;  // the coin the video pays, shown with the answer

  void OnFirstFrame() override;
  void OnClickPig();
  void OnClickWatchVideo();
};
