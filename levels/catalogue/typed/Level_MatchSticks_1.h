// Matches spell a number; the lone match standing at the end of the row is its last digit, a 1:
// the number is 31181, not 3118.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MatchSticks_1 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 31181;

 protected:
  int Number() const override { return kAnswer; }
};
