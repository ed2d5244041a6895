// Five birds on a wire, a cat catches one: the other four fly away, so none is left.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_BirdCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 0;

 protected:
  int Number() const override { return kAnswer; }
};
