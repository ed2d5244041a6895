// "How many stars are in the sky?": six stars in plain view, one small star drawn inside the
// big one and one half hidden behind the cloud: 8. The pentagon and the moon are no stars.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_StarCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 8;

 protected:
  int Number() const override { return kAnswer; }
};
