// Two locked treasure chests and no key anywhere. Each chest opens for a video; either one
// passes the level.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

namespace tv { class GameObject; class Image; }

class Level_WatchAd_3 : public BaseLevel {
 public:
  static constexpr float kOpenSeconds = 1.0f;  // open chest -> right answer

  tv::Ref<tv::GameObject> btnVideo;  // the video offer, hidden once a chest opens
  tv::Ref<tv::Image> iconChest, iconChest2;
  tv::SpriteName iconOpenChest, iconOpenChest2;
  tv::Ref<tv::GameObject> watchVideo_1, watchVideo_2;

  void ShowVideo();
  void ShowVideo2();

 private:
  void Open(tv::Image* chest, const tv::SpriteName& open, tv::GameObject* control);
};
