// Animals stand for their legs: rooster 2, cat 4, ant 6, and the spider nobody priced has 8, so
// spider + ant + cat + rooster = 20.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MathEquivalent_13 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 20;

 protected:
  int Number() const override { return kAnswer; }
};
