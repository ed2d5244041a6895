// Nine dice lie on the table, a few half under others: all their dots add up to 45.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/findnumber/FindNumber.h"

class Level_FindSumOfDices : public FindNumberLevel {
 public:
  std::vector<tv::Ref<tv::Button>> numbersBtn;  // button i types the digit i
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::Text> inputTxt;

  void OnFirstFrame() override;
  void UpdateText() override;
  void ClearNumber();
  void OnClickOK();
  const std::string& typed() const { return *typed_; }

 private:
  void Show();
  int resultAnswer = 0;
  tv::RuntimeOnly<std::string> typed_;
};
