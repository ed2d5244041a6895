// "Which number comes next? 2, 3, 5, 7, ?": set the counter to 11 (the next prime) and press OK.
// Minus stops at 0; a wrong OK keeps the counter where it is.
#pragma once
#include "levels/catalogue/counter/CounterLevel.h"

class Level_MathEquivalent_12 : public CounterLevel {
 public:
  static constexpr int kAnswer = 11;

 protected:
  void ChooseAnswer() override { resultAnswer = kAnswer; }
};
