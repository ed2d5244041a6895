/*
 * Counts how many objects are held at once and judges the count when a finger lifts. Press() and
 * Release() keep one flag per object in step with a counter, so repeats don't change the count;
 * CheckAnswer() compares the counter with HoldCount(), which a subclass supplies.
 */
#include "levels/catalogue/multitouch/HoldCountLevel.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

void HoldCountLevel::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *_hold1 = *_hold2 = *_hold3 = false;
  *countClick_ = 0;
  *isEnd = false;
}

bool* HoldCountLevel::Flag(int indexHold) {
  // With a HoldCount() of 2, index 3 is rejected too, so callers must expect null.
  if (indexHold < 1 || indexHold > HoldCount()) return nullptr;
  return indexHold == 1 ? &*_hold1 : indexHold == 2 ? &*_hold2 : &*_hold3;
}

bool HoldCountLevel::held(int indexHold) const {
  return const_cast<HoldCountLevel*>(this)->Flag(indexHold) && *const_cast<HoldCountLevel*>(this)->Flag(indexHold);
}

void HoldCountLevel::Press(int indexHold) {
  bool* flag = Flag(indexHold);
  if (!flag || *flag) return;  // a second finger on a held object does not count twice
  *flag = true;
  ++*countClick_;
}

void HoldCountLevel::CheckAnswer() {
  // After a win the remaining fingers lift without being judged as wrong answers.
  if (*isEnd) return;
  if (*countClick_ < HoldCount()) {
    WrongAnswer();
    return;
  }
  OnAllHeld();
  RightAnswer();
  *isEnd = true;
}

void HoldCountLevel::Release(int indexHold) {
  bool* flag = Flag(indexHold);
  if (!flag || !*flag) return;
  *flag = false;
  *countClick_ = std::max(0, *countClick_ - 1);
}

void HoldCountLevel::OnPointDown(int indexHold) { Press(indexHold); }

void HoldCountLevel::OnPointUp(int indexHold) {
  // Judged before the release: with two objects held the count is still 2 here, while releasing
  // first would leave 1 and fail.
  CheckAnswer();
  Release(indexHold);
}

void HoldCountLevel::RightAnswer() {
  if (IsSolved()) return;
  for (auto& g : lsHideOnRight)
    if (g) g->SetActive(false);
  for (auto& g : lsShowOnRight)
    if (g) g->SetActive(true);
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(HoldCountLevel, BaseLevel, TV_FIELDS(lsHoldObjects, lsShowOnRight, lsHideOnRight) TV_METHODS(OnPointDown, OnPointUp));
