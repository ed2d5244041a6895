#include "levels/catalogue/pairs/Level_FindSimilarCards.h"

#include "engine/core/TypeRegistry.h"
#include "levels/framework/Helper.h"

void Level_FindSimilarCards::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *board_ = {};
  *failed_ = false;
}

void Level_FindSimilarCards::WrongAnswer() {
  if (IsSolved() || *failed_) return;
  *failed_ = true;  // the board is over: no tap counts until it comes back
  BaseLevel::WrongAnswer();
  Helper::StartAction(this, [this] { if (!Leaving()) ResetLevel(); }, pairs::kReloadSeconds);
}

void Level_FindSimilarCards::Onclick(int index, int id) {
  if (*failed_ || IsSolved()) return;
  if (index < 0 || index >= static_cast<int>(lsAva.size())) return;
  switch (pairs::Play(*board_, lsAva, index, id)) {
    case pairs::Tap::Matched:
      if (board_->found >= pairs::kPairs) RightAnswer();
      break;
    case pairs::Tap::Mismatch:
      WrongAnswer();
      break;
    case pairs::Tap::Selected:
    case pairs::Tap::Ignored:
      break;
  }
}

void Level_FindSimilarCards_Button::CheckButton() {
  if (!levelCurrent) return;
  if (viewBtn) viewBtn->sprite = spDone;  // the card turns over
  levelCurrent->Onclick(index, id);
}

TOLVARY_COMPONENT(Level_FindSimilarCards, BaseLevel, TV_FIELDS(lsAva));
TOLVARY_COMPONENT(Level_FindSimilarCards_Button, void,
    TV_FIELDS(levelCurrent, index, id, viewBtn, spDone) TV_METHODS(CheckButton));
