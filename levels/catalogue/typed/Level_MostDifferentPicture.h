// Five sea animals, numbered; the dolphin (4) is the one that is no fish, though the pufferfish
// looks the oddest.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MostDifferentPicture : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 4;

 protected:
  int Number() const override { return kAnswer; }
};
