/*
 * A routine waits for the crate to be moved down, then makes the fish respond to touch. Meanwhile
 * OnFrame measures each fish against the mouth, so a fish counts as soon as it comes within reach,
 * even before it is let go.
 */
#include "levels/catalogue/drag/Level_CatCatchFish_1.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_CatCatchFish_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tv::Routines::Start(this, WaitOutOfTheWay());
}

tv::Routine Level_CatCatchFish_1::WaitOutOfTheWay() {
  // A missing crate also ends the wait, and the check after it then leaves the routine.
  co_await tv::WaitUntil([this] { return !dragUI1 || dragUI1->transform()->localPosition().y <= kOutOfTheWayY; });
  if (!dragUI1) co_return;
  dragUI1->SetActiveDrag(false);
  for (DragUI* fish : {dragUI2.get(), dragUI3.get()})
    if (fish)
      if (auto* g = fish->GetComponent<tv::Graphic>()) g->raycastTarget = true;
  tv::Tweens::LocalMoveY(dragUI1->transform(), kRestY, 1.0f);
}

bool Level_CatCatchFish_1::Deliver(DragUI* fish) {
  // Dist returns a huge value when posEat is missing, so the code below can rely on it.
  if (!fish || drag::Dist(fish->transform(), posEat.get()) > kReach) return false;
  fish->SetActiveDrag(false);
  // Into the mouth, smaller and smaller, then gone.
  tv::Transform* t = fish->transform();
  tv::Tweens::Kill(t);
  tv::Tweens::Move(t, posEat->position(), kEatSeconds);
  tv::Tweens::Scale(t, 0.2f, kEatSeconds)->OnComplete([t] { t->gameObject()->SetActive(false); });
  return true;
}

void Level_CatCatchFish_1::OnFrame() {
  BaseLevel::OnFrame();
  if (!posEat) return;
  // The flag stops further calls once a fish is in; otherwise its animations would restart each
  // frame.
  if (!delivered2_) delivered2_ = Deliver(dragUI2.get());
  if (!delivered3_) delivered3_ = Deliver(dragUI3.get());
  if (delivered2_ && delivered3_ && !IsSolved()) {
    if (imgCat) {
      imgCat->sprite = spCatFed;
      drag::Pop(imgCat->gameObject());
    }
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_CatCatchFish_1, BaseLevel, TV_FIELDS(posEat, dragUI1, dragUI2, dragUI3, imgCat, spCatFed));
