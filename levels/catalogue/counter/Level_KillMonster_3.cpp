/*
 * Each press takes a heart and squashes the monster, and the press that reaches kHits wins.
 */
#include "levels/catalogue/counter/Level_KillMonster_3.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_KillMonster_3::BtnDone() {
  if (*count > kHits - 1) return;
  ++*count;
  // Hearts go from the back: of three, the first press hides hearts[2]. The size check keeps a
  // shorter list from being indexed below zero.
  const size_t lost = static_cast<size_t>(*count);
  if (lost <= hearts.size())
    if (tv::GameObject* h = hearts[hearts.size() - lost].get()) h->SetActive(false);
  if (!viewBoss) return;
  tv::Tweens::Kill(viewBoss->transform(), true);
  tv::Tweens::PunchScale(viewBoss->transform(), {-0.15f, 0.12f, 0}, 0.3f, 6, 0.5f);
  if (*count == kHits) {
    viewBoss->sprite = spBoss;
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_KillMonster_3, BaseLevel, TV_FIELDS(viewBoss, spBoss, hearts) TV_METHODS(BtnDone));
