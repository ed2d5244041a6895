// "Jack's father has five sons: Ten, Twenty, Thirty, Forty... what is the fifth one's name?"
// The riddle names him: Jack. The expected name depends on the language the game speaks
// (template values); letter case does not matter, surrounding spaces do.
#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/framework/BaseLevel.h"

class Level_NameOf5thSon : public BaseLevel {
 public:
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;
  std::map<std::string, std::string> answers;  // by system-language name ("English": "Jack")
  std::string answerPersian;
  // The picture's solved state: shown (and hidden) once the answer is accepted.
  tv::Ref<tv::GameObject> showOnRight, hideOnRight;

  void OnFirstFrame() override;
  void RightAnswer() override;
  void CheckAnswer();
  // The name chosen when the level started (empty: no name for this language).
  const std::string& resultAnswerForTests() const { return resultAnswer; }

 private:
  std::string resultAnswer;
};
