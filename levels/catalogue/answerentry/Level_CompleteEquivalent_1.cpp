/*
 * Picks the card for the current language, then lets the player drag it to the box. StartLevel
 * must run first, as it sets both the card and the position that a missed drop returns to. Keypad
 * input only feeds the display, while EndDrag leads to RightAnswer; isEnd then shuts out further
 * typing, drops and wrong answers.
 */
#include "levels/catalogue/answerentry/Level_CompleteEquivalent_1.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/DragUI.h"
#include "localization/Localization.h"

void Level_CompleteEquivalent_1::StartLevel() {
  BaseLevel::StartLevel();
  const std::string language = Localization::language();
  the78_->Reset();
  for (auto& [name, card] : the78s) {
    if (!card) continue;
    card->SetActive(false);
    // compare gives 0 only for an exact, case-sensitive match, so at most one card of the map is
    // shown.
    const int cmp = language.compare(name);
    tv::Log::Info("Compare " + std::to_string(cmp) + " Localization.language " + language + " item.Key " + name);
    if (cmp == 0) {
      card->SetActive(true);
      *the78_ = card;
    }
  }
  // Handled apart from the map: for Persian this card replaces one chosen above.
  if (the78sPersian) {
    if (language == "Persian") {
      the78sPersian->SetActive(true);
      *the78_ = the78sPersian;
    } else {
      the78sPersian->SetActive(false);
    }
  }
  // Saved after the choice, because the position must be that of the chosen card.
  if (*the78_) *posStartThe78 = (*the78_)->transform()->position();
  answer->clear();
  ShowTyped();
}

void Level_CompleteEquivalent_1::UpdateText() {
  BaseLevel::UpdateText();
  ShowTyped();
}

void Level_CompleteEquivalent_1::ShowTyped() { tap::Show(theTextInput.get(), *answer); }

void Level_CompleteEquivalent_1::OnClickNumber(int n) {
  if (*isEnd) return;
  *answer += std::to_string(n);
  ShowTyped();
}

void Level_CompleteEquivalent_1::OnClickClear() {
  if (*isEnd) return;
  answer->clear();
  ShowTyped();
}

void Level_CompleteEquivalent_1::OnClickOK() { WrongAnswer(); }

void Level_CompleteEquivalent_1::WrongAnswer() {
  if (*isEnd) return;
  answer->clear();
  ShowTyped();
  BaseLevel::WrongAnswer();
}

void Level_CompleteEquivalent_1::RightAnswer() {
  *isEnd = true;
  BaseLevel::RightAnswer();
}

void Level_CompleteEquivalent_1::EndDrag() {
  tv::GameObject* card = the78_->get();
  if (!card || *isEnd) return;
  const float d = drag::Dist(card->transform(), theTextAnswer ? theTextAnswer->transform() : nullptr);
  tv::Log::Info("Distance " + std::to_string(d));
  // A drop exactly 0.5 away still counts and snaps onto the box; 0.51 sends the card back to its
  // start.
  if (theTextAnswer && d <= kReach) {
    card->transform()->SetPosition(theTextAnswer->transform()->position());
    if (auto* drag = card->GetComponent<DragUI>()) drag->SetActiveDrag(false);
    RightAnswer();
  } else {
    card->transform()->SetPosition(*posStartThe78);
  }
}

TOLVARY_COMPONENT(Level_CompleteEquivalent_1, BaseLevel,
    TV_FIELDS(the78s, the78sPersian, theTextAnswer, theTextInput)
    TV_METHODS(OnClickNumber, OnClickOK, OnClickClear, EndDrag));
