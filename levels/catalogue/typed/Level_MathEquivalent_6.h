// If 6 = 1, 12 = 2 and so on, then 1 = 6: the first line already answers the last.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MathEquivalent_6 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 6;

 protected:
  int Number() const override { return kAnswer; }
};
