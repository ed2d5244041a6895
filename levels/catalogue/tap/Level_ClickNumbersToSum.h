// "Make 10 with exactly three taps" on the numbers 2, 7, 8, 6 and 3: no three different
// numbers add up to 10, but a number may be tapped twice (2 + 2 + 6).
#pragma once
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_ClickNumbersToSum : public BaseLevel {
 public:
  static constexpr int kTaps = 3;
  static constexpr std::array<int, 5> kValues{2, 7, 8, 6, 3};

  tv::Ref<tv::Button> num2, num7, num8, num6, num3;  // each with a child text for its count
  tv::Ref<tv::Text> sumTxt;  // the solved picture: the three taps written as a sum (hidden until then)

  void OnFirstFrame() override;
  void OnClickNumber(int value);

  int taps() const { return countClick.value; }
  int sum() const { return resultClick.value; }

 private:
  tv::Button* ButtonOf(int index) const;
  void ResetCounts();
  void ShowSum();
  tv::RuntimeOnly<std::array<int, 5>> counts;  // taps per button, in kValues order
  tv::RuntimeOnly<std::vector<int>> tapped;    // the values of this try's taps, in order
  tv::RuntimeOnly<int> resultAnswer, countClick, resultClick;
};
