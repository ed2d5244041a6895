// How many months have 28 days? Every one of them: none is shorter, so 12.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_Count28DayMonths : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 12;

 protected:
  int Number() const override { return kAnswer; }
};
