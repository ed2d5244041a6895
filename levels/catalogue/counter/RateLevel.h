// The levels that ask the player to rate the game take every answer as right. Once such a
// level is completed the game's own rating box is offered too (unless the player already gave
// five stars), so the rating the player was asked for can really be given.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "levels/framework/BaseLevel.h"

class RateLevel : public BaseLevel {
 public:
  tv::Ref<tv::GameObject> thanks;  // shown once the level is won (optional)

  void RightAnswer() override;
  void CompleteLevel() override;
};

// Four kind answers on buttons: each one is right.
class Level_RateGame_1 : public RateLevel {
 public:
  tv::Ref<tv::Button> veryGood, veryCool, goodGood, betterThan;
  void OnFirstFrame() override;
};

// A row of faces: every face is right (the buttons' own clicks are replaced when the level starts).
class Level_RateGame_2 : public RateLevel {
 public:
  std::vector<tv::Ref<tv::Button>> emojjis;
  void OnFirstFrame() override;
};

// Check boxes: switching any of them on or off is right.
class Level_RateGame_3 : public RateLevel {
 public:
  std::vector<tv::Ref<tv::Toggle>> toggles;
  void OnFirstFrame() override;
};
