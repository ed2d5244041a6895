/*
 * Checks the level on each update and, once it reads solved, switches the picture a single time;
 * the runtime flag makes later updates return at once.
 */
#include "levels/framework/SolvedPicture.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/BaseLevel.h"

void SolvedPicture::Update() {
  if (*shown_) return;
  const BaseLevel* level = gameObject()->GetComponentInParent<BaseLevel>();
  if (level && level->IsSolved()) Apply();
}

void SolvedPicture::Apply() {
  *shown_ = true;
  for (auto& h : hide)
    if (h) h->SetActive(false);
  for (auto& s : swaps)
    if (s.image && !s.sprite.empty()) s.image->sprite = s.sprite;
  for (auto& g : show) {
    if (!g) continue;
    g->SetActive(true);
    tv::Transform* t = g->transform();
    // Read before shrinking because the tween needs it as its target: a scale of 2 starts at 1.2
    // and grows back to 2.
    const tv::Vec3 full = t->localScale();
    t->SetLocalScale(full * kPopFrom);
    tv::Tweens::Scale(t, full, kPopSeconds)->SetEase(tv::Ease::OutBack)->SetLink(g.get());
  }
}

TOLVARY_COMPONENT(SolvedPicture, void, TV_FIELDS(show, hide, swaps));
