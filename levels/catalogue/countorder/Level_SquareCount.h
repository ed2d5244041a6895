// "How many squares?": a square cut in four, two of its quarters (on a diagonal) cut in four
// again. The whole square, its four quarters and the eight small squares: 1 + 4 + 8 = 13.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_SquareCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 13;

 protected:
  int Number() const override { return kAnswer; }
};
