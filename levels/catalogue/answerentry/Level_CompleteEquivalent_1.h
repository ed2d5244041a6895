// "Put the answer in the box": 30 + 48 = [ ] over a keypad, and a card with 78 on it. Typing
// never answers (OK is always wrong and clears the typing); the card itself, dragged into the
// box (within kReach), does. The card is the one for the player's language (its digits).
#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "levels/framework/BaseLevel.h"

class Level_CompleteEquivalent_1 : public BaseLevel {
 public:
  static constexpr float kReach = 0.5f;  // world units from the box

  // The card by language name ("English" -> its card), and the Persian one.
  std::map<std::string, tv::Ref<tv::GameObject>> the78s;
  tv::Ref<tv::GameObject> the78sPersian;
  tv::Ref<tv::GameObject> theTextAnswer;  // the box
  tv::Ref<tv::Text> theTextInput;         // the keypad's display

  void StartLevel() override;
  void UpdateText() override;
  void WrongAnswer() override;
  void RightAnswer() override;
  void OnClickNumber(int n);
  void OnClickOK();
  void OnClickClear();
  void EndDrag();
  tv::GameObject* the78() const { return the78_.value.get(); }

 private:
  void ShowTyped();
  tv::RuntimeOnly<std::string> answer;
  tv::RuntimeOnly<tv::Vec3> posStartThe78;
  tv::RuntimeOnly<bool> isEnd;
  tv::RuntimeOnly<tv::Ref<tv::GameObject>> the78_;
};
