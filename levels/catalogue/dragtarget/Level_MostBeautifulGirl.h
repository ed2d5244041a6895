// The beauty contest: the most beautiful girl is the one playing. Slide the figure marked
// "you" into the spotlight (she gets the crown) and press OK. Moving a contestant, or OK with
// the spotlight empty, is wrong.
#pragma once
#include <string>

#include "engine/core/AssetName.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_MostBeautifulGirl : public BaseLevel {
 public:
  static constexpr float kReach = 20.f;  // canvas units between the figure's x and the spot's

  tv::Ref<tv::Transform> tfPlayer;     // the player's figure, slid by its DragUI
  tv::Ref<tv::Transform> tfCheckDone;  // the spotlight
  tv::Ref<tv::Image> viewPlayer;
  tv::SpriteName spPlayerDone;
  tv::SpriteName spPlayerNormal;

  void OnFrame() override;
  // Bound to the OK button: right once the figure has stood in the spotlight.
  void CheckAnswer();

  bool IsDone() const { return isDone; }

 private:
  bool isDone = false;  // stays set once she has been in the spotlight
};
