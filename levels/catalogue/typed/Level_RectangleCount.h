// A rectangle cut in two is three rectangles, and the square beside it is one more: 4 (the slanted
// shape is no rectangle).
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_RectangleCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 4;

 protected:
  int Number() const override { return kAnswer; }
};
