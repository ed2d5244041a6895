/*
 * Formats numbers for labels and rewrites the labels in a tree that hold only numbers, leaving the
 * choice of digits to the localization module.
 */
#include "levels/catalogue/tap/TapCommon.h"

#include "localization/Localization.h"

namespace tap {

bool RightToLeft() { return Localization::IsPersian(); }

std::string Digits(const std::string& text) { return LocalFigures(text); }

std::string Grouped(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: in 50000 that is at i = 2,
    // giving "50,000". The test on i keeps 500 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

void LocalizeDigits(tv::GameObject* root) {
  if (!root) return;
  root->ForEachInTree([](tv::GameObject* g) {
    for (tv::Text* t : g->GetComponents<tv::Text>()) {
      // Numbers and their signs only ("50,000", "/ 10", "+1", "x0", "75%"), never words.
      const bool number = !t->text.empty() && t->text.find_first_of("0123456789") != std::string::npos &&
                          t->text.find_first_not_of("0123456789 /,.+-x%") == std::string::npos;
      if (number) t->SetText(Digits(t->text));
    }
  });
}

}  // namespace tap
