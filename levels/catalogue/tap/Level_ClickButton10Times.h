// "Tap exactly ten times, then check": the shown counter silently skips one tap (a random
// one from the 6th to the 9th), so ten real taps read "x9".
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_ClickButton10Times : public BaseLevel {
 public:
  static constexpr int kTaps = 10;
  static constexpr tv::Color kSolvedColor{0.26f, 0.63f, 0.28f, 1};

  tv::Ref<tv::Button> theButton;
  tv::Ref<tv::Text> theText;

  void OnFirstFrame() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void OnClick();
  void CheckAnswer();

  int taps() const { return countCLick.value; }

 private:
  static int DrawSkippedTap();
  tv::RuntimeOnly<int> countCLick, maxShowText, numShow;
  tv::RuntimeOnly<bool> isEnd;
};
