// Fruit stand for numbers; the last line has a sum and a product, and the product goes first: 2 +
// 2 x 3 - 3 = 5.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MathEquivalent_2 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 5;

 protected:
  int Number() const override { return kAnswer; }
};
