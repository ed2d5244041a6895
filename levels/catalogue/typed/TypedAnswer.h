// The pieces the typed-answer levels share: a level whose riddle is answered with a whole
// number typed into a field and confirmed with OK, picture numbers that follow the player's
// digits, and the case folding of typed names.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeComponents.h"
#include "levels/framework/BaseLevel.h"

// The riddle lives in the artwork; the class knows only the number that answers it (Number()).
// OK reads the field: a whole number (any digit script, spaces around and a sign allowed)
// equal to the answer is right, anything else, the empty field included, is wrong. The field
// keeps what was typed after a wrong answer, so the player can mend it and try again.
class TypedNumberLevel : public BaseLevel {
 public:
  tv::Ref<tv::Button> btOK;
  tv::Ref<tv::InputField> inputField;
  // The picture's solved state: shown (and hidden) once the answer is accepted.
  tv::Ref<tv::GameObject> showOnRight, hideOnRight;

  void OnFirstFrame() override;
  void RightAnswer() override;
  void CheckAnswer();
  int resultAnswerForTests() const { return resultAnswer; }

 protected:
  virtual int Number() const = 0;

 private:
  int resultAnswer = 0;
};

// A number written in a picture ("6 + 4 = 210"): the label shows its authored text with the
// player's digits (Persian ones in Persian) and follows language changes.
class TypedDigits : public LocalizeBehaviour {
 public:
  void Start() override;
  void OnLocalize() override;

 private:
  tv::RuntimeOnly<std::string> authored_;
  tv::RuntimeOnly<bool> captured_;
};

// A picture drawn twice, once with Latin digits and once with Persian ones: the one for the
// language the game speaks is shown (again on every language change).
class TypedDigitArt : public LocalizeBehaviour {
 public:
  tv::Ref<tv::GameObject> latin, persian;
  void Start() override;
  void OnLocalize() override;
};

namespace typed {

// Shows the picture's solved state: `show` appears, `hide` goes.
void ShowSolved(tv::GameObject* show, tv::GameObject* hide);

// Upper case by the rules of the language the game speaks: Latin, Greek and Cyrillic letters
// take their capitals; Persian has no letter case and is left as it is.
std::string UpperCase(const std::string& text);

}  // namespace typed
