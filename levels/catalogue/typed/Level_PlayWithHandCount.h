// Hands showing fingers: the raised fingers add up to 22 (a fist shows none, a thumb counts).
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_PlayWithHandCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 22;

 protected:
  int Number() const override { return kAnswer; }
};
