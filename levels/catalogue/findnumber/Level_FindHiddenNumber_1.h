// A number is hidden in the picture: the clouds of the sky spell 67, faint and big, while the
// house number on the door is only the obvious guess.
#pragma once
#include "engine/ui/Button.h"
#include "levels/catalogue/findnumber/FindNumber.h"

class Level_FindHiddenNumber_1 : public KeypadNumberLevel {
 public:
  static constexpr int kAnswer = 67;
  tv::Ref<tv::Button> btOK;
  void OnFirstFrame() override;

 protected:
  int Expected() const override { return kAnswer; }
};
