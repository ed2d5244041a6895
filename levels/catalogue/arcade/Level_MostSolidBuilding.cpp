/*
 * Shakes the map and swaps one house picture per quake, counting the fallen houses in
 * coutDestroy_. CheckAnswer reads that count to decide between right and wrong.
 */
#include "levels/catalogue/arcade/Level_MostSolidBuilding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_MostSolidBuilding::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  *coutDestroy_ = 0;
  if (tv::Transform* m = map.get()) *mapStart_ = m->localPosition();
}

void Level_MostSolidBuilding::ShakeBG() {
  if (tv::Transform* m = map.get()) {
    tv::Tweens::Kill(m);
    // A quake may interrupt the last one while the map is off its place. Without this reset the
    // next punch would start from there and the map would drift.
    m->SetLocalPosition(*mapStart_);
    tv::Tweens::PunchPosition(m, {30, 30, 0}, kPunchSeconds, 10, 1)->SetLoops(2);
  }
  // The shorter list sets the limit, so neither is read past its end. Both need at least kToFall
  // entries for the count to reach the winning value.
  const int n = std::min<int>(static_cast<int>(lsHouse.size()), static_cast<int>(lsSprite.size()));
  if (*coutDestroy_ < kToFall && *coutDestroy_ < n) {
    if (tv::Image* h = lsHouse[*coutDestroy_].get()) h->sprite = lsSprite[*coutDestroy_];
    ++*coutDestroy_;
  }
}

void Level_MostSolidBuilding::CheckAnswer() {
  if (*coutDestroy_ > kToFall - 1) {
    if (tv::GameObject* r = objRight.get()) r->SetActive(true);
    RightAnswer();
  } else
    WrongAnswer();
}

TOLVARY_COMPONENT(Level_MostSolidBuilding, BaseLevel, TV_FIELDS(lsHouse, lsSprite, map, objRight) TV_METHODS(ShakeBG, CheckAnswer));
