/*
 * Counts numbered weapons dropped on the hero and plays the kill once three have landed. BeginDrag
 * stores where the dragged object started, and EndDrag either swaps it for the matching object on
 * the hero or puts it back there. One stored start serves all draggables, so each begin must be
 * followed by its own end. The third hit leads to RightAnswer, which holds the base result back
 * until the death sprite is shown.
 */
#include "levels/catalogue/fitting/Level_KillMonster_1.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/fitting/FittingCommon.h"

namespace {
// A whole-number name ("0", "12"); false for anything else.
bool ParseName(const std::string& s, int* out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  // from_chars stops at the first character that is not a digit, so "12a" parses 12 but fails the
  // end check.
  auto r = std::from_chars(s.data(), end, *out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

tv::Image* Level_KillMonster_1::MonsterImage() const {
  return theMonster ? theMonster->gameObject()->GetComponent<tv::Image>() : nullptr;
}

void Level_KillMonster_1::OnFirstFrame() {
  if (theMonster) wrongButtons.push_back(theMonster);
  for (auto& b : theWrongs)
    if (b) wrongButtons.push_back(b);
  BaseLevel::OnFirstFrame();
  if (tv::Image* img = MonsterImage()) img->sprite = monster_Normal;
  countWeapon_ = 0;
}

void Level_KillMonster_1::BeginDrag(tv::Transform* rect) {
  if (rect) dragStart_ = rect->localPosition();
}

void Level_KillMonster_1::EndDrag(tv::Transform* rect) {
  if (isEnd_ || !rect) return;
  int n = 0;
  if (!ParseName(rect->gameObject()->name(), &n)) return;
  tv::Transform* hero = !theWrongs.empty() && theWrongs[0] ? theWrongs[0]->transform() : nullptr;
  // A missing hero takes the wrong branch, like a drop farther than 0.6 units away.
  if (hero && fitting::Dist2D(rect, hero) <= kReach) {
    rect->gameObject()->SetActive(false);
    if (n >= 0 && n < static_cast<int>(theWeapons.size()) && theWeapons[n]) theWeapons[n]->SetActive(true);
    ++countWeapon_;
  } else {
    WrongAnswer();
    rect->SetLocalPosition(dragStart_);
  }
  if (countWeapon_ >= kWeaponsNeeded) RightAnswer();
}

void Level_KillMonster_1::RightAnswer() {
  if (isEnd_ || IsSolved()) return;
  // The base is told only after kDieDelay, so this flag makes EndDrag ignore drops during that
  // wait.
  isEnd_ = true;
  if (imgLight) imgLight->gameObject()->SetActive(true);
  if (animKill) animKill->Play();
  tv::Timers::After(this, kDieDelay, [this] {
    if (Leaving()) return;
    if (tv::Image* img = MonsterImage()) img->sprite = monster_Die;
    BaseLevel::RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_KillMonster_1, BaseLevel,
    TV_FIELDS(theMonster, theWrongs, theWeapons, imgMonster, imgLight, monster_Normal, monster_Die, animKill)
    TV_METHODS(BeginDrag, EndDrag));
