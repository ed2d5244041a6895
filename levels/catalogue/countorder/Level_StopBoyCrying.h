// "Make the boy stop crying": the remote changes the channel. The first channel is no better
// (the news goes on to a cooking show); the second press finds the cartoon and the boy laughs.
// Presses after that change nothing.
#pragma once
#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_StopBoyCrying : public BaseLevel {
 public:
  tv::Ref<tv::Image> imgTV, imgBaby;
  tv::SpriteName spTV1, spTV2, spBaby;

  void RemoteTV();
  int channel() const { return indexTV.value; }

 private:
  tv::RuntimeOnly<int> indexTV;
};
