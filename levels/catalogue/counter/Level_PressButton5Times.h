// "Press the button 5 times": from the third press on a yellow button covers it. Pressing the
// cover is wrong and starts the count again (the cover goes away); it has to be dragged aside
// (dropped within a unit of the button it goes back on top).
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_PressButton5Times : public BaseLevel {
 public:
  static constexpr int kPresses = 5;
  static constexpr int kCoverFrom = 3;
  static constexpr float kSnapDistance = 1.0f;  // world units

  tv::Ref<tv::Button> theButton, theYellowButton;
  tv::Ref<tv::Text> theText;

  void OnFirstFrame() override;
  void UpdateText() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void OnClick();
  void EndDrag();
  int presses() const { return countCLick.value; }

 private:
  void ShowCount();
  void CoverButton();
  tv::RuntimeOnly<int> countCLick;
  tv::RuntimeOnly<bool> isEnd;
};
