/*
 * Runs the puzzle as a stage counter that only moves forward: 0 until the dog's run ends, 1 until
 * dragUI1 is far enough from posEnd, 2 until dragUI2 reaches posEnd1, then 3. Both drags start
 * locked, and each is unlocked by the step before it.
 */
#include "levels/catalogue/drag/Level_CatCrossDogs.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_CatCrossDogs::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragUI1) dragUI1->isCanActive = false;
  if (dragUI2) dragUI2->isCanActive = false;
}

void Level_CatCrossDogs::OnDog() {
  if (stage >= 1 || !imgDog || !posDog) return;
  imgDog->sprite = spDog;
  tv::Transform* dog = imgDog->transform();
  // The stage stays 0 during the one-second run, so another OnDog call gets past the guard, kills
  // the running tween and starts a new one.
  tv::Tweens::Kill(dog);
  tv::Tweens::Move(dog, posDog->position(), kDogRunSeconds)->OnComplete([this] {
    if (stage >= 1) return;
    if (dragUI1) dragUI1->SetActiveDragNew(true);
    stage = 1;
  });
}

void Level_CatCrossDogs::OnFrame() {
  BaseLevel::OnFrame();
  if (stage == 1 && dragUI1 && dragUI1->isCanActive &&
      drag::Dist(dragUI1->transform(), posEnd.get()) >= kLeave) {
    dragUI1->SetActiveDrag(false);
    if (dragUI2) dragUI2->SetActiveDragNew(true);
    stage = 2;
  }
  if (stage == 2 && dragUI2 && dragUI2->isCanActive && posEnd1 &&
      drag::Dist(dragUI2->transform(), posEnd1.get()) <= kReach) {
    dragUI2->transform()->SetPosition(posEnd1->position());
    dragUI2->SetActiveDrag(false);
    if (objDog1) objDog1->SetActive(false);
    if (objDog2) objDog2->SetActive(false);
    if (objAttack) objAttack->SetActive(true);
    drag::Pop(dragUI2->gameObject());
    stage = 3;
    RightAnswer();
  }
}


TOLVARY_COMPONENT(Level_CatCrossDogs, BaseLevel,
    TV_FIELDS(posEnd, posEnd1, posDog, dragUI1, dragUI2, imgDog, spDog, objDog1, objDog2, objAttack)
    TV_METHODS(OnDog));
