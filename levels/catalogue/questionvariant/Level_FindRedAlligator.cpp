/*
 * Makes a crocodile the right answer by dropping the word "red" on it. At the start a tap on any
 * crocodile counts as wrong; the drop swaps that listener for a right one on the nearest crocodile
 * in reach and changes its picture. This happens once, after which further drops are ignored.
 */
#include "levels/catalogue/questionvariant/Level_FindRedAlligator.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/questiontext/QuestionTextCommon.h"
#include "levels/catalogue/questionvariant/QuestionVariantCommon.h"

void Level_FindRedAlligator::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // One slot per crocodile, with 0 where the button is missing, so that an index in theCrocodiles
  // fits here too.
  wrongListeners_.assign(theCrocodiles.size(), 0);
  for (size_t i = 0; i < theCrocodiles.size(); ++i)
    if (tv::Button* croc = theCrocodiles[i].get())
      wrongListeners_[i] = croc->onClick.AddListener(std::function<void()>([this] { WrongAnswer(); }));
}

// The question is part of the picture: no question key is shown on a label.
void Level_FindRedAlligator::UpdateText() {
  std::map<std::string, tv::GameObject*> entries;
  for (auto& [name, answer] : RedTexts) entries[name] = answer.Question.get();
  qv::ShowForLanguage(entries, RedTextsPersian.Question.get(), [this](const std::string& name) {
    // The Persian layout lives outside the table, and looking it up there with [] could add an
    // empty entry.
    LocalizeAnswer& a = name == "Persian" ? RedTextsPersian : RedTexts[name];
    if (tv::Transform* word = qt::WordOf(a)) RedText.Reset(word);
  });
  SetNameText("lb_level", {std::to_string(ID)});
}

void Level_FindRedAlligator::EndDrag(tv::Transform* rect) {
  if (isRed_ || !rect) return;
  int nearest = -1;
  float best = kFar;
  for (int i = 0; i < static_cast<int>(theCrocodiles.size()); ++i) {
    tv::Button* croc = theCrocodiles[i].get();
    if (!croc) continue;
    const float d = qt::Dist2D(rect, croc->transform());
    tv::Log::Info(std::to_string(i) + " / " + std::to_string(d));
    // Keeps the nearest crocodile within kReach. With distances 0.30, 0.20 and 0.40 the first is
    // taken, the second replaces it and the third is out of reach. On a tie the later one wins.
    if (d < kReach && d <= best) {
      best = d;
      nearest = i;
    }
  }
  // The word fell on no crocodile; isRed_ stays false, so it can be dropped again.
  if (nearest < 0) return;
  tv::Log::Info("minCrocodile " + std::to_string(nearest));
  tv::Button* croc = theCrocodiles[nearest].get();
  // Only the wrong answer goes: the click sound listens on the same list.
  if (nearest < static_cast<int>(wrongListeners_.size())) croc->onClick.RemoveListener(wrongListeners_[nearest]);
  croc->onClick.AddListener(std::function<void()>([this] { RightAnswer(); }));
  if (auto* image = croc->GetComponent<tv::Image>(); image && !sprRed.empty()) image->sprite = sprRed;
  isRed_ = true;
  redIndex_ = nearest;
}

void Level_FindRedAlligator::EndDragWrong() { WrongAnswer(); }

TOLVARY_COMPONENT(Level_FindRedAlligator, BaseLevel,
    TV_FIELDS(theCrocodiles, sprRed, RedText, RedTexts, RedTextsPersian) TV_METHODS(EndDrag, EndDragWrong));
