/*
 * Plays the pairing board without a clock: a card shows its face, then Onclick passes the tap to
 * pairs::Answer, and a mismatch returns through WrongAnswer to set failed_.
 */
#include "levels/catalogue/pairs/Level_FindSimilarCards.h"

#include "engine/core/TypeRegistry.h"

void Level_FindSimilarCards::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *board_ = {};
  *failed_ = false;
}

void Level_FindSimilarCards::WrongAnswer() {
  pairs::Lose(*this, *failed_);
}

void Level_FindSimilarCards::Onclick(int index, int id) {
  if (*failed_ || IsSolved()) return;
  pairs::Answer(*this, *board_, lsAva, index, id);
}

void Level_FindSimilarCards_Button::CheckButton() {
  if (!levelCurrent) return;
  // Turned before Onclick checks failed_, so the face shows even when the tap no longer counts.
  if (viewBtn) viewBtn->sprite = spDone;  // the card turns over
  levelCurrent->Onclick(index, id);
}

TOLVARY_COMPONENT(Level_FindSimilarCards, BaseLevel, TV_FIELDS(lsAva));
TOLVARY_COMPONENT(Level_FindSimilarCards_Button, void,
    TV_FIELDS(levelCurrent, index, id, viewBtn, spDone) TV_METHODS(CheckButton));
