/*
 * Picks the counter's target from the language, with Persian kept outside the list.
 */
#include "levels/catalogue/counter/Level_MathEquivalent_5.h"

#include "localization/Localization.h"

int Level_MathEquivalent_5::ExpectedFor(const std::string& language) const {
  if (language == "Persian") return answerPersian;
  for (const LanguageAnswer& a : answers)
    if (LanguageNameString(a.language) == language) return a.number;
  return kDefaultAnswer;
}

// Read once at the start: a later language change redraws the digits but keeps this target.
void Level_MathEquivalent_5::ChooseAnswer() { resultAnswer = ExpectedFor(Localization::language()); }

TOLVARY_COMPONENT(Level_MathEquivalent_5, CounterLevel, TV_FIELDS(answers, answerPersian));
