// How many lights are off? Ten of the fifteen bulbs are dark.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_CountOffLights : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 10;

 protected:
  int Number() const override { return kAnswer; }
};
