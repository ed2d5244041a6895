/*
 * Lights a match and burns bundles with it. The drag handlers keep _isHoldingMatch and test the
 * match against the stone's bounds; once it is lit, OnFrame and HoverOverMoney both lead to
 * BurnMoney, which marks a bundle at once and hides it a second later. The last one to go solves
 * the level. Bundles, flames and marks are paired by index, and bundles past the first ten are
 * ignored.
 */
#include "levels/catalogue/staged/Level_StopFight_2.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_StopFight_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  _isMatchOnFire = false;
  _isHoldingMatch = false;
  _moneyCount = static_cast<int>(std::min<size_t>(_moneys.size(), kMaxMoneys));
  if (_stone) {
    // The bounds are taken once and in local coordinates, so the stone has to stay put and share
    // the match's coordinate frame. A stone at x 100 and 60 wide spans 70 to 130.
    const tv::Vec3 p = _stone->localPosition();
    const tv::Vec2 half = _stone->size() * 0.5f;
    stoneMinX = p.x - half.x;
    stoneMaxX = p.x + half.x;
    stoneMinY = p.y - half.y;
    stoneMaxY = p.y + half.y;
  }
  _moneysStatus.assign(kMaxMoneys, true);
}

void Level_StopFight_2::OnMatchBeginDrag() { _isHoldingMatch = true; }
void Level_StopFight_2::OnMatchEndDrag() { _isHoldingMatch = false; }

void Level_StopFight_2::OnMatchDrag() {
  if (!_isHoldingMatch || _isMatchOnFire || !_match) return;
  const tv::Vec3 p = _match->localPosition();
  if (p.x > stoneMinX && p.x < stoneMaxX && p.y > stoneMinY && p.y < stoneMaxY) {
    _isMatchOnFire = true;
    if (_matchFire) _matchFire->SetActive(true);
  }
}

void Level_StopFight_2::OnFrame() {
  BaseLevel::OnFrame();
  // Letting go does not put the match out; burning just pauses until it is picked up again.
  if (!_isMatchOnFire || !_isHoldingMatch || !_matchFire) return;
  const int n = static_cast<int>(std::min<size_t>(_moneys.size(), kMaxMoneys));
  for (int i = 0; i < n; ++i) {
    if (!_moneysStatus[i] || !_moneys[i]) continue;
    if (drag::Dist(_matchFire->transform(), _moneys[i]->transform()) < _minDistance) BurnMoney(i);
  }
}

void Level_StopFight_2::HoverOverMoney(int i) {
  if (!_isMatchOnFire || !_isHoldingMatch) return;
  BurnMoney(i);
}

// Each bundle burns once: passing over it again, by the flame or by the finger, adds nothing.
void Level_StopFight_2::BurnMoney(int i) {
  if (i < 0 || i >= static_cast<int>(std::min<size_t>(_moneys.size(), kMaxMoneys)) || !_moneysStatus[i]) return;
  // Marked before the wait: the flame is often still near on the next frames, and each would start
  // another timer and count the bundle again.
  _moneysStatus[i] = false;
  if (i < static_cast<int>(_moneyFires.size()) && _moneyFires[i]) _moneyFires[i]->SetActive(true);
  tv::Timers::After(this, kBurnSeconds, [this, i] {
    if (_moneys[i]) _moneys[i]->SetActive(false);
    // Counted as a bundle vanishes, not as it catches fire, so the level ends when the last one's
    // second is up.
    if (--_moneyCount != 0) return;
    // Nothing left to fight over: the boys calm down.
    if (_boys) _boys->SetActive(false);
    if (_boysSprite) _boysSprite->SetActive(true);
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_StopFight_2, BaseLevel,
                  TV_FIELDS(_match, _matchFire, _stone, _moneys, _moneyFires, _minDistance, _boys, _boysSprite)
                  TV_METHODS(OnMatchBeginDrag, OnMatchDrag, OnMatchEndDrag, HoverOverMoney));
