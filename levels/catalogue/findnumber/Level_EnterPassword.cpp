#include "levels/catalogue/findnumber/Level_EnterPassword.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_EnterPassword::OnFirstFrame() {
  FindNumberLevel::OnFirstFrame();
  Clear();
}

void Level_EnterPassword::UpdateText() {
  FindNumberLevel::UpdateText();
  Show();
}

void Level_EnterPassword::Show() {
  for (size_t i = 0; i < lsText.size(); ++i) {
    std::string digit = i < shown_->size() ? std::string(1, (*shown_)[i]) : std::string();
    tap::Show(lsText[i].get(), digit);
  }
}

void Level_EnterPassword::SetTextCustum(int value) {
  if (IsSolved() || value < 0 || value > 9) return;
  const int slots = static_cast<int>(std::min<size_t>(lsText.size(), 4));
  if (*index_ >= slots) return;  // every slot is filled
  const int at = *index_;
  *isDone_ = (at == 0 || *isDone_) && value == kCode[at];
  shown_->push_back(static_cast<char>('0' + value));
  ++*index_;
  if (*index_ == 4) *whole_ = *isDone_;
  Show();
}

void Level_EnterPassword::Clear() {
  *index_ = 0;
  shown_->clear();
  Show();
}

void Level_EnterPassword::Submit() {
  if (IsSolved()) return;
  // Only the whole code opens the lock: a matching start ("1", "12") is not the code. Once
  // typed it stays found, like the match flag: clearing the slots does not undo it.
  if (*isDone_ && *whole_) RightAnswer();
  else WrongAnswer();
}

void Level_EnterPassword::WrongAnswer() {
  if (IsSolved()) return;
  Clear();
  FindNumberLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_EnterPassword, FindNumberLevel, TV_FIELDS(lsText) TV_METHODS(SetTextCustum, Clear, Submit));
