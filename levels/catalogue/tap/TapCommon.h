// Small helpers shared by the tapping levels: button wiring and numbers on labels.
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tap {

// Adds `fn` to the button's clicks; `replacing` first drops every click it already had
// (the template's calls and the listeners added by code).
inline void Wire(tv::Button* b, std::function<void()> fn, bool replacing = false) {
  if (!b) return;
  if (replacing) b->onClick.Clear();
  b->onClick.AddListener(std::move(fn));
}

// True while the game speaks a right-to-left language (Persian): reading order runs from the right.
bool RightToLeft();

// The text as the player reads it: Persian digits while the game speaks Persian.
std::string Digits(const std::string& text);

// Shows `text` (its digits localised) on the label, when there is one.
inline void Show(tv::Text* t, const std::string& text) {
  if (t) t->SetText(Digits(text));
}

// A whole number with thousands commas ("50,000"); Show turns them into the player's separators.
std::string Grouped(long long n);

// Every number label under `root` (digits and their signs: "50,000", "/ 10", "+1", "x0", "75%")
// in the player's digits and signs.
void LocalizeDigits(tv::GameObject* root);

}  // namespace tap
