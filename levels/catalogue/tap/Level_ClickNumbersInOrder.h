// "Tap the numbers in order": nine numbers in a grid, and the order is the grid's reading
// order (1, 6, 11, 45, 60, 33, 101, 7, 81), not their size. Each tap writes its turn beside
// the number; a tap out of turn is wrong and clears the turns.
#pragma once
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_ClickNumbersInOrder : public BaseLevel {
 public:
  static constexpr std::array<int, 9> kNumbers{1, 6, 11, 45, 60, 33, 101, 7, 81};

  tv::Ref<tv::Button> num_1_Btn, num_6_Btn, num_11_Btn, num_45_Btn, num_60_Btn, num_33_Btn, num_101_Btn,
      num_7_Btn, num_81_Btn;
  tv::Ref<tv::Text> num_1_Txt, num_6_Txt, num_11_Txt, num_45_Txt, num_60_Txt, num_33_Txt, num_101_Txt,
      num_7_Txt, num_81_Txt;

  void OnFirstFrame() override;
  void OnClickNumber(int value);

  int correctTaps() const { return countClick.value; }

 private:
  tv::Button* ButtonOf(int i) const;
  tv::Text* TextOf(int i) const;
  void SetQuestionShown(bool shown);
  tv::RuntimeOnly<int> countClick;
  tv::RuntimeOnly<std::vector<int>> orderNums;
};
