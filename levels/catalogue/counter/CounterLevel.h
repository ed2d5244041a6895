// The counter shared by the levels answered with plus, minus and OK (the "Parts/Counter"
// template): a whole number shown on a label, raised by plus, lowered by minus down to 0, and
// offered by OK. A level of this family says which number is right (resultAnswer, chosen when
// the level starts) and may add a condition of its own (CounterAccepted).
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/counter/CounterLabel.h"
#include "levels/framework/BaseLevel.h"

namespace counter {
// Shows the number on the label in the player's digits (Persian digits in Persian).
void ShowNumber(tv::Text* label, int number);
// The picture's "?" becomes the number that was right, with a little pop.
void Reveal(CounterLabel* label, int number);
}  // namespace counter

class CounterLevel : public BaseLevel {
 public:
  tv::Ref<tv::Button> btOK, btNext, btPre;
  tv::Ref<tv::Text> txtNumber;
  // Optional: the picture's "?" that shows the right number once it is given.
  tv::Ref<CounterLabel> txtReveal;

  int answer = 0;        // the number on the counter
  int resultAnswer = 0;  // the number that is right

  void OnFirstFrame() override;
  void UpdateText() override;
  void RightAnswer() override;

  void OnClickNext();
  void OnClickPrevious();
  void OnClickOK();

 protected:
  // Chooses resultAnswer; runs once before the counter is first shown.
  virtual void ChooseAnswer() {}
  // Further conditions for a right answer (the counter already shows resultAnswer).
  virtual bool CounterAccepted() const { return true; }
  void ShowAnswer();
};
