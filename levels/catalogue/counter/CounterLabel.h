// A number or sign in a level's picture, written the player's way: its text as given (ASCII
// digits and signs) in English, Persian digits and the Persian question mark, comma and
// percent sign in Persian. Follows every language change.
//
//   {"type": "CounterLabel", "text": "7"}   on an object with a Text (or naming it in txtText)
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeComponents.h"

class CounterLabel : public LocalizeBehaviour {
 public:
  std::string text;
  tv::Ref<tv::Text> txtText;  // default: the Text on this object
  // Reads left to right in Persian too (a sum: "2 + 3 = ؟" keeps its order).
  bool leftToRight = false;

  // The text as shown in the current language.
  static std::string ForLanguage(const std::string& text, bool leftToRight = false);

  void SetText(const std::string& value);
  void Refresh();
  void OnLocalize() override { Refresh(); }
  void OnEnable() override { Refresh(); }
};
