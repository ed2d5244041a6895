/*
 * Keeps the text as given and converts it only for display, so Refresh can render it again from
 * the source.
 */
#include "levels/catalogue/counter/CounterLabel.h"

#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"

std::string CounterLabel::ForLanguage(const std::string& text, bool leftToRight) {
  if (!Localization::IsPersian()) return text;
  std::string out = leftToRight ? "\u200E" : "";  // a left-to-right mark starts the line
  // Going byte by byte is fine in UTF-8: these three ASCII marks never occur inside a longer
  // character.
  for (char c : PersianDigitsOutsideTags(text)) {
    if (c == '?') out += "\u061F";
    else if (c == ',') out += "\u060C";
    else if (c == '%') out += "\u066A";
    else out += c;
  }
  return out;
}

void CounterLabel::SetText(const std::string& value) {
  text = value;
  Refresh();
}

void CounterLabel::Refresh() {
  // Falls back to the Text on this object when none is set.
  tv::Text* t = txtText ? txtText.get() : GetComponent<tv::Text>();
  if (t) t->SetText(ForLanguage(text, leftToRight));
}

TOLVARY_COMPONENT(CounterLabel, LocalizeBehaviour, TV_FIELDS(text, txtText, leftToRight));
