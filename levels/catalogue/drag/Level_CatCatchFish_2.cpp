/*
 * Unlocks the cat's drag once the television is on, then checks each frame whether the cat has
 * come near posEnd. OnTV takes effect only once, and the isDone flag it sets opens the check in
 * OnFrame.
 */
#include "levels/catalogue/drag/Level_CatCatchFish_2.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_CatCatchFish_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragUI1) dragUI1->isCanActive = false;
}

void Level_CatCatchFish_2::OnTV() {
  if (isDone) return;
  if (dragUI1) dragUI1->SetActiveDragNew(true);
  if (imgTV) imgTV->sprite = spTV;
  if (imgPlayer) imgPlayer->sprite = spPlayer;
  isDone = true;
}

void Level_CatCatchFish_2::OnFrame() {
  BaseLevel::OnFrame();
  // isDone stays true after the win, so it can't keep the block below from repeating; isCanActive
  // is tested as well for that.
  if (!isDone || !dragUI1 || !posEnd || !dragUI1->isCanActive) return;
  if (drag::Dist(dragUI1->transform(), posEnd.get()) <= kReach) {
    dragUI1->transform()->SetPosition(posEnd->position());
    // The fish leaps out of the bowl into the cat's paws (drawn over the cat from now on).
    if (tv::Transform* fish = objFish.get()) {
      fish->SetParent(dragUI1->transform(), true);
      tv::Tweens::LocalMove(fish, {kCaughtAt.x, kCaughtAt.y, 0}, kCatchSeconds)->SetEase(tv::Ease::OutBack);
    }
    drag::Pop(dragUI1->gameObject());
    RightAnswer();
    dragUI1->SetActiveDragNew(false);
  }
}


TOLVARY_COMPONENT(Level_CatCatchFish_2, BaseLevel,
    TV_FIELDS(posEnd, dragUI1, isDone, imgTV, spTV, imgPlayer, spPlayer, objFish)
    TV_METHODS(OnTV));
