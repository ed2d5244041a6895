// "I had 6 apples and ate 2 pears": the pears were never apples, so 6 apples are still there.
#pragma once
#include "levels/catalogue/findnumber/FindNumber.h"

class Level_GuessNumber_1 : public KeypadNumberLevel {
 public:
  static constexpr int kAnswer = 6;
  void CheckAnswer() { Check(); }

 protected:
  int Expected() const override { return kAnswer; }
};
