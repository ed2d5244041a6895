// The sample riddle: "What weighs more, a kilo of iron or a kilo of feathers?"
// Tapping "Iron" is wrong; tapping "Same" is the answer.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "levels/framework/BaseLevel.h"

class Level_Sample : public BaseLevel {
 public:
  tv::Ref<tv::GameObject> btRight;  // "Same"
  tv::Ref<tv::GameObject> btDecoy;  // "Iron"

  void OnClickRight() { CheckAnswer(true); }
  void OnClickDecoy() { WrongAnswer(); }

 private:
  void CheckAnswer(bool right) {
    if (right) RightAnswer();
    else WrongAnswer();
  }
};
