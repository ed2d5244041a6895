// How many dots do two dice have? Each has 1 to 6 on its faces, 21, hidden faces too: 42.
#pragma once
#include "levels/catalogue/typed/TypedAnswer.h"

class Level_CountDiceDots : public TypedNumberLevel {
 public:
  static constexpr int kAnswer = 42;

 protected:
  int Number() const override { return kAnswer; }
};
