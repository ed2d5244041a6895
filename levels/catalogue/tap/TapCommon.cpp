#include "levels/catalogue/tap/TapCommon.h"

#include "localization/Localization.h"

namespace tap {

bool RightToLeft() { return Localization::IsPersian(); }

std::string Digits(const std::string& text) {
  return Localization::IsPersian() ? PersianDigitsOutsideTags(text) : text;
}

void LocalizeDigits(tv::GameObject* root) {
  if (!root) return;
  root->ForEachInTree([](tv::GameObject* g) {
    for (tv::Text* t : g->GetComponents<tv::Text>()) {
      const bool number = !t->text.empty() && t->text.find_first_not_of("0123456789 /,") == std::string::npos;
      if (!number) continue;
      std::string text = Digits(t->text);
      if (Localization::IsPersian())  // "50,000" takes the Persian thousands separator
        for (size_t at = text.find(','); at != std::string::npos; at = text.find(',', at))
          text.replace(at, 1, "\u066C");
      t->SetText(text);
    }
  });
}

}  // namespace tap
