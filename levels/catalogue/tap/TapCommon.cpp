#include "levels/catalogue/tap/TapCommon.h"

#include "localization/Localization.h"

namespace tap {

std::string Digits(const std::string& text) {
  return Localization::IsPersian() ? PersianDigitsOutsideTags(text) : text;
}

void LocalizeDigits(tv::GameObject* root) {
  if (!root) return;
  root->ForEachInTree([](tv::GameObject* g) {
    for (tv::Text* t : g->GetComponents<tv::Text>()) t->SetText(Digits(t->text));
  });
}

}  // namespace tap
