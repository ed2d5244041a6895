// "Find x.": a triangle with sides 3, 4 and x over a keypad. Whatever is typed, OK is wrong
// (and clears the typing); the x is found on the keypad itself: its X key draws a circle round
// itself (0.5 s) and wins.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_MathEquivalent_8 : public BaseLevel {
 public:
  static constexpr float kCircleSeconds = 0.5f;

  tv::Ref<tv::Button> btX;
  tv::Ref<tv::Image> successImg;
  tv::Ref<tv::Text> theTextInput;
  // The keys of the keypad ("Parts/CounterKeypad") are wired in the template: Key0..Key9 to
  // OnClickNumber(digit), OK to OnClickOK.

  void OnFirstFrame() override;
  void UpdateText() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void OnClickNumber(int digit);
  void OnClickOK();
  void OnClickX();
  const std::string& typed() const { return answer.value; }

 private:
  void ShowTyped();
  tv::RuntimeOnly<std::string> answer;
  tv::RuntimeOnly<bool> isEnd;
};
