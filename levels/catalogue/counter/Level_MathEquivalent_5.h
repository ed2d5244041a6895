// "How many letters are in the word on the board?": the word is the name of a number in the
// player's language, so the count depends on the language the level started in (answerPersian
// in Persian, the answers entry of the language otherwise, 6 for a language without one).
#pragma once
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/counter/CounterLevel.h"
#include "localization/LanguageName.h"

struct LanguageAnswer {
  LanguageName language = LanguageName::English;
  int number = 0;
};
TOLVARY_STRUCT(LanguageAnswer, TV_FIELDS(language, number));

class Level_MathEquivalent_5 : public CounterLevel {
 public:
  static constexpr int kDefaultAnswer = 6;

  std::vector<LanguageAnswer> answers;
  int answerPersian = 0;

  // The number expected in `language` (a language name such as "English").
  int ExpectedFor(const std::string& language) const;

 protected:
  void ChooseAnswer() override;
};
