/*
 * Measures the box once at the start, then tests each dropped item against those bounds. An item
 * let go inside is hidden and counted, and the fifth swaps the picture and gives the right answer.
 */
#include "levels/catalogue/whichdrag/Level_WhatYouEat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

void Level_WhatYouEat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  countItems = 0;
  if (!theBox) return;
  // The bounds are taken around the box's position: at x 100 with width 40 they run from 80 to
  // 120.
  const tv::Vec3 p = theBox->localPosition();
  const tv::Vec2 s = theBox->size();
  minX_ = p.x - s.x / 2;
  maxX_ = p.x + s.x / 2;
  minY_ = p.y - s.y / 2;
  maxY_ = p.y + s.y / 2;
}

void Level_WhatYouEat::EndDrag(tv::Transform* tran) {
  currentTransform = nullptr;
  // A hidden item has already been counted, so it must not count twice.
  if (!tran || !theBox || !tran->gameObject()->activeSelf()) return;
  // Box and items share the level root as parent, so local positions compare directly.
  const tv::Vec3 p = tran->localPosition();
  if (!(p.x > minX_ && p.x < maxX_ && p.y > minY_ && p.y < maxY_)) return;  // stays where dropped
  ++countItems;
  tran->gameObject()->SetActive(false);
  tv::Tweens::Kill(theBox.get());
  // A bounce cut short leaves its scale behind, so the next starts from 1.
  theBox->SetLocalScale({1, 1, 1});
  tv::Tweens::Scale(theBox.get(), kBounceScale, kBounceSeconds)->SetEase(curve);
  if (countItems >= kItems) {
    if (imgDone) imgDone->sprite = spDone;
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_WhatYouEat, BaseLevel,
    TV_FIELDS(theBox, curve, imgDone, spDone, countItems)
    TV_METHODS(BeginDrag, EndDrag));
