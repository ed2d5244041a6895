// "Find the 8.": rows and rows of a digit that looks like it (3 in English, ۷ in Persian,
// whose ۸ is the same stroke upside down) and one 8 hidden among them. Tapping the 8 wins; the
// other digits are only ink. The hint circles the 8 instead of opening the hint panel, and the
// circle is drawn again when it is found.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/framework/BaseLevel.h"

class Level_Find8Number : public BaseLevel {
 public:
  tv::Ref<tv::Button> num8;
  tv::Ref<tv::Image> HintImg;     // the circle round the 8, drawn by its fill amount
  tv::Ref<tv::GameObject> grid;   // the digits: every Text below it is a look-alike, but num8's

  void OnFirstFrame() override;
  void UpdateText() override;
  void RightAnswer() override;
  void UseHint() override;

 private:
  void ShowDigits();
};
