// Each number goes to three times its square: 2 -> 12, 3 -> 27, 4 -> 48, so 5 -> 75. The title
// names the question number, and no question is set.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_MathEquivalent_9 : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 75;
  void UpdateText() override;
 protected:
  int Number() const override { return kAnswer; }
};
