// The clock has lost one of its numbers: between 5 and 7 the 6 is missing.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_FindMissingNumber : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 6;

 protected:
  int Number() const override { return kAnswer; }
};
