// Fruit sums: the counter without a floor (it shows negative numbers) and with a clear button.
// The right number is 17. OK reads the number the counter shows; a text that is not a whole
// number clears the counter and is wrong.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/counter/CounterLabel.h"
#include "levels/framework/BaseLevel.h"

class Level_MathEquivalent_10 : public BaseLevel {
 public:
  static constexpr int kAnswer = 17;

  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::Text> txtAnswer;
  // The plus, minus and clear buttons (the template wires them to NextAmswer, BackAmswer, CheckClear).
  tv::Ref<tv::Button> btNext, btPre, btClear;
  // Optional: the picture's "?" that shows the right number once it is given.
  tv::Ref<CounterLabel> txtReveal;

  int answerCurrent = 0;
  int resultAnswer = 0;

  void OnFirstFrame() override;
  void UpdateText() override;
  void RightAnswer() override;
  void NextAmswer();
  void BackAmswer();
  void CheckClear();
  void OnClickOK();

 private:
  void ShowAnswer();
};
