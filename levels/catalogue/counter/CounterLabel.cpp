#include "levels/catalogue/counter/CounterLabel.h"

#include "engine/core/TypeRegistry.h"
#include "localization/Localization.h"

std::string CounterLabel::ForLanguage(const std::string& text) {
  if (!Localization::IsPersian()) return text;
  std::string out;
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
  tv::Text* t = txtText ? txtText.get() : GetComponent<tv::Text>();
  if (t) t->SetText(ForLanguage(text));
}

TOLVARY_COMPONENT(CounterLabel, LocalizeBehaviour,
    .Field("text", &CounterLabel::text)
    .Field("txtText", &CounterLabel::txtText));
