/*
 * Tracks which slot a dragged ball overlaps, places it there on release, and judges the
 * arrangement at the third placement. Balls and slots share one component and one list, lsPlayer,
 * in which a slot's ID is its index. Trigger events set ID_Trigger, EndDrag turns it into a move,
 * and the level's CheckDone either solves or resets. The hint borrows the same balls, so drops are
 * ignored while it runs.
 */
#include "levels/catalogue/fitting/Level_Move3Balls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

// ---- Level_Move3Balls_Player ----

bool Level_Move3Balls_Player::Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Level_Move3Balls_Player::Start() { posStart = transform()->localPosition(); }

void Level_Move3Balls_Player::OnTriggerEnter2D(tv::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  auto* p = other->gameObject()->GetComponent<Level_Move3Balls_Player>();
  // Slots outside arrIDSwap are ignored, so a ball can't be placed on them.
  if (p && Contains(arrIDSwap, p->ID)) ID_Trigger = p->ID;
}

void Level_Move3Balls_Player::OnTriggerExit2D(tv::Collider2D* other) {
  if (other && other->gameObject()->CompareTag("Player")) ID_Trigger = -1;
}

void Level_Move3Balls_Player::SetTouchable(bool on) {
  if (tv::Image* img = gameObject()->GetComponent<tv::Image>()) img->raycastTarget = on;
}

void Level_Move3Balls_Player::EndDrag() {
  Level_Move3Balls* level = level_Current.get();
  if (!level || level->HintShowing()) return;
  // The range check comes before the lookup, because -1 stands for no slot. Such a drop leaves
  // amountSwap alone.
  if (ID_Trigger < 0 || ID_Trigger >= static_cast<int>(level->lsPlayer.size()) || !level->lsPlayer[ID_Trigger]) {
    transform()->SetLocalPosition(posStart);
    return;
  }
  SetTouchable(false);
  transform()->SetLocalPosition(level->lsPlayer[ID_Trigger]->transform()->localPosition());
  // Must be set before CheckDone, which may judge at once. Any counting ball may take any slot in
  // arrIDDone.
  if (isObjectCheckDone && Contains(arrIDDone, ID_Trigger)) isCheckDone = true;
  ++level->amountSwap;
  level->CheckDone();
}

void Level_Move3Balls_Player::ResetPos() {
  tv::Tweens::Kill(transform());
  transform()->SetLocalPosition(posStart);
  ID_Trigger = -1;
  isCheckDone = false;
}

// ---- Level_Move3Balls ----

void Level_Move3Balls::SetAllTouchable(bool on) {
  for (auto& p : lsPlayer)
    if (p) p->SetTouchable(on);
}

void Level_Move3Balls::CheckDone() {
  if (amountSwap < kMovesToJudge) return;
  // An empty list never counts as solved.
  bool all = !lsPlayerMain.empty();
  for (auto& p : lsPlayerMain)
    if (!p || !p->isCheckDone) all = false;
  if (all) {
    RightAnswer();
    SetAllTouchable(false);
    return;
  }
  // WrongAnswer puts the balls and the count back, and placed balls then need their touch switched
  // on again.
  WrongAnswer();
  SetAllTouchable(true);
}

void Level_Move3Balls::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  amountSwap = 0;
  ResetAllPos();
}

void Level_Move3Balls::ResetAllPos() {
  for (auto& p : lsPlayer)
    if (p) p->ResetPos();
}

void Level_Move3Balls::UseHint() {
  // The hint is the three moves themselves, shown and then taken back; no hint text.
  if (IsSolved() || hintShowing_) return;
  static constexpr int kTargets[] = {9, 12, 20};
  const int n = std::min<int>(3, static_cast<int>(lsPlayerMain.size()));
  std::vector<std::pair<tv::Transform*, tv::Vec3>> moves;
  for (int i = 0; i < n; ++i) {
    const int slot = kTargets[i];
    if (!lsPlayerMain[i] || slot >= static_cast<int>(lsPlayer.size()) || !lsPlayer[slot]) continue;
    // Targets are read before any ball moves. Ball i goes to kTargets[i], the first to slot 9.
    moves.emplace_back(lsPlayerMain[i]->transform(), lsPlayer[slot]->transform()->localPosition());
  }
  if (moves.empty()) return;
  hintShowing_ = true;
  SetAllTouchable(false);
  // Shared by all the callbacks, which run after this function has returned. With three moves the
  // first two completions see 1 and 2 and stop; the third starts the hold timer.
  auto done = std::make_shared<int>(0);
  const int total = static_cast<int>(moves.size());
  for (auto& [t, to] : moves) {
    tv::Tweens::Kill(t);
    tv::Tweens::LocalMove(t, to, kHintMoveSeconds)->OnComplete([this, done, total] {
      if (++*done < total || Leaving()) return;
      tv::Timers::After(this, kHintHoldSeconds, [this] {
        if (Leaving()) return;
        // Everything back as it was before the hint, the moves already made too: the count
        // starts again with the balls.
        amountSwap = 0;
        ResetAllPos();
        SetAllTouchable(true);
        hintShowing_ = false;
      });
    });
  }
}

TOLVARY_COMPONENT(Level_Move3Balls, BaseLevel,
    TV_FIELDS(lsPlayer, lsPlayerMain, amountSwap)
    TV_METHODS(CheckDone, ResetAllPos));

TOLVARY_COMPONENT(Level_Move3Balls_Player, void,
    TV_FIELDS(ID, level_Current, isObjectCheckDone, isCheckDone, ID_Trigger, posStart, arrIDDone, arrIDSwap)
    TV_METHODS(EndDrag));
