// How many cars are on the road? All of them are parked beside it: none.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_CarCountOnRoad : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 0;

 protected:
  int Number() const override { return kAnswer; }
};
