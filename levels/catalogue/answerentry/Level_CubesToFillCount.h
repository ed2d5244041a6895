// A 3x3x3 cube takes 27 small cubes; 5 are there, so 22 more.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_CubesToFillCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 22;

 protected:
  int Number() const override { return kAnswer; }
};
