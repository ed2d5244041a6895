// A row of sums with a rule of their own: a + b is written as a x b, then a - b, then
// (a + b) squared, side by side (6 + 2 = 12 4 64). So 5 + 3 = 15 2 64: 15264.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_253 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 15264;

 protected:
  int Number() const override { return kAnswer; }
};
