/*
 * Fills digit slots from keypad presses and judges OK by a running count of nines, not by the
 * digits on show. PlaceLine sets the bar's position, its draggability and isMoveLine together, so
 * they stay in step. OnFirstFrame must save the bar's start before the first reset, because the
 * reset sends the bar there.
 */
#include "levels/catalogue/answerentry/Level_CreateSmallestNumber.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/framework/DragUI.h"

void Level_CreateSmallestNumber::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (theLine) *posStarttheLine = theLine->transform()->position();
  ResetUpdateUI();
}

void Level_CreateSmallestNumber::PlaceLine(bool onMid) {
  if (!theLine) return;
  if (onMid && theLineMid) theLine->transform()->SetPosition(theLineMid->transform()->position());
  else theLine->transform()->SetPosition(*posStarttheLine);
  // A bar on its place can't be dragged off; the next reset frees it.
  if (auto* drag = theLine->GetComponent<DragUI>()) drag->SetActiveDragNew(!onMid);
  *isMoveLine = onMid;
}

void Level_CreateSmallestNumber::ResetUpdateUI() {
  for (const auto& slot : theTexts) {
    if (!slot) continue;
    slot->SetText("");
    slot->gameObject()->SetActive(false);
  }
  PlaceLine(false);
}

void Level_CreateSmallestNumber::OnClickNumber(int n) {
  if (*isEnd) return;
  for (const auto& slot : theTexts) {
    // Active means filled: a press takes the first inactive slot, and when none is left the digit
    // isn't shown.
    if (!slot || slot->gameObject()->activeSelf()) continue;
    slot->gameObject()->SetActive(true);
    tap::Show(slot.get(), std::to_string(n));
    break;
  }
  if (n == 9) ++*countClick9_;
}

void Level_CreateSmallestNumber::OnClickOK() {
  if (*isEnd) return;
  // Pressing 9, 9, 9 gives 3 and wins; a fourth 9 gives 4 and loses.
  if (*countClick9_ == kNines) RightAnswer();
  else WrongAnswer();
}

void Level_CreateSmallestNumber::OnClickClear() {
  if (*isEnd) return;
  ResetUpdateUI();
}

void Level_CreateSmallestNumber::WrongAnswer() {
  if (*isEnd) return;
  *countClick9_ = 0;
  ResetUpdateUI();
  BaseLevel::WrongAnswer();
}

void Level_CreateSmallestNumber::RightAnswer() {
  *isEnd = true;
  BaseLevel::RightAnswer();
  // The solved picture reads -999.
  PlaceLine(true);
  // Each slot is written again, since the winning presses may have left other digits or empty
  // slots.
  for (const auto& slot : theTexts) {
    if (!slot) continue;
    slot->gameObject()->SetActive(true);
    tap::Show(slot.get(), std::to_string(9));
  }
}

void Level_CreateSmallestNumber::EndDrag() {
  if (!theLine || *isMoveLine) return;
  // Dropped farther than 0.1 away, or with no target set, the bar returns to its start.
  PlaceLine(theLineMid && drag::Dist(theLine->transform(), theLineMid->transform()) <= kSnapReach);
}

TOLVARY_COMPONENT(Level_CreateSmallestNumber, BaseLevel, TV_FIELDS(theLine, theLineMid, theTexts)
    TV_METHODS(OnClickNumber, OnClickOK, OnClickClear, EndDrag));
