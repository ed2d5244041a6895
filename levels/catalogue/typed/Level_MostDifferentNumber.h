// Among square numbers one is not a square: 31.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MostDifferentNumber : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 31;

 protected:
  int Number() const override { return kAnswer; }
};
