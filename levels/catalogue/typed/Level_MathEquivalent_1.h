// No question, only sums that break the rules: each answer is the difference followed by the sum
// (6 + 4 = 210), so 6 + 1 makes 57. The level name is the only text.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MathEquivalent_1 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 57;
  void UpdateText() override;
 protected:
  int Number() const override { return kAnswer; }
};
