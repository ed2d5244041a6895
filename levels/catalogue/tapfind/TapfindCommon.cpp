/*
 * Restarts the fill of circle images, rewrites number labels in the player's digits, and records
 * that a hint has been taken. The three helpers share no state of their own; the hint flag lives
 * in DataManager.
 */
#include "levels/catalogue/tapfind/TapfindCommon.h"

#include "core/DataManager.h"
#include "engine/core/Tween.h"
#include "engine/ui/TweenExt.h"
#include "engine/ui/Text.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/BaseLevel.h"

namespace tapfind {

void DrawCircle(tv::Image* circle, float seconds, std::function<void()> done, bool stopRunning) {
  if (!circle) {
    // With no image to draw, the callback still runs, immediately, so a level that wins from it
    // does not get stuck.
    if (done) done();
    return;
  }
  if (stopRunning) tv::Tweens::Kill(circle);
  circle->fillAmount = 0;
  circle->gameObject()->SetActive(true);
  tv::TweenRef t = tv::DoFillAmount(circle, 1, seconds).SetEase(tv::Ease::Linear);
  if (done) t.OnComplete(std::move(done));
}

void ShowNumbers(tv::GameObject* root) {
  if (!root) return;
  // Persian digits are U+06F0..U+06F9: 0xDB 0xB0..0xB9 in UTF-8.
  root->ForEachInTree([](tv::GameObject* g) {
    for (tv::Text* t : g->GetComponents<tv::Text>()) {
      std::string ascii;
      const std::string& s = t->text;
      for (size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        // The bytes DB B4 become '0' + 4, which is '4', and the extra step skips the second byte.
        // At the last byte next is 0, so an incomplete pair is copied unchanged.
        if (b == 0xDB && next >= 0xB0 && next <= 0xB9) {
          ascii += static_cast<char>('0' + (next - 0xB0));
          ++i;
        } else {
          ascii += s[i];
        }
      }
      if (ascii != s) t->SetText(ascii);
    }
  });
  // Runs after the labels are back in 0-9, so it starts from the same digits whatever they showed
  // before.
  tap::LocalizeDigits(root);
}

void NoteFirstHint(BaseLevel& level) {
  if (DataManager::SuggestedHint()) return;
  DataManager::SetSuggestedHint(true);
  level.DisposeHand();
}

}  // namespace tapfind
