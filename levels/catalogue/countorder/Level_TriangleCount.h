// "How many triangles?": the big triangle is cut by two lines from its top, which makes six
// triangles (three small ones, two of two parts and the whole); the little one apart is the seventh.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_TriangleCount : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 7;

 protected:
  int Number() const override { return kAnswer; }
};
