/*
 * Makes coffee in stages kept by four flags: power, cup, then two ingredients in either order. The
 * power button sets the first flag, and OnFrame sets the others by testing distances to the spout.
 * The end-drag checks report a wrong answer when a stage is tried too early.
 */
#include "levels/catalogue/dragtarget/Level_MakeCoffee.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_MakeCoffee::OnclickPower() {
  if (obj1) obj1->SetActive(false);
  if (obj2) obj2->SetActive(false);
  if (objDone) objDone->SetActive(true);
  isDone1 = true;
}

void Level_MakeCoffee::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone1 || !tfCheckDone) return;
  if (!isDone2) {
    if (!dragUI1 || drag::Dist(dragUI1->transform(), tfCheckDone.get()) > kReach) return;
    dragUI1->SetActiveDrag(false);
    // Parent first, then zero the local position: in the other order the zero would be taken
    // relative to the old parent and the cup would miss the spot.
    dragUI1->transform()->SetParent(tfCheckDone.get());
    dragUI1->transform()->SetLocalPosition({0, 0, 0});
    isDone2 = true;
    return;
  }
  // A single | runs both calls, where || would skip the second after a success. If both
  // ingredients are in reach on one frame, both are taken and the cup goes straight to sp2.
  const bool tookNow = Take(dragUI2.get(), isDone3) | Take(dragUI3.get(), isDone4);
  if (!tookNow || !viewCoffe) return;
  // One ingredient makes half a cup; the second finishes it, and it stays finished.
  if (isDone3 && isDone4) {
    if (!sp2.empty()) viewCoffe->sprite = sp2;
    RightAnswer();
  } else if (!sp1.empty()) {
    viewCoffe->sprite = sp1;
  }
}

// Uses tfCheckDone without a test, so the caller must have checked it, as OnFrame does.
bool Level_MakeCoffee::Take(DragUI* ingredient, bool& taken) {
  if (taken || !ingredient) return false;
  if (drag::Dist(ingredient->transform(), tfCheckDone.get()) > kReach) return false;
  taken = true;
  ingredient->SetActiveDrag(false);
  ingredient->gameObject()->SetActive(false);
  return true;
}

void Level_MakeCoffee::CheckAnswer1() {
  if (!isDone1) WrongAnswer();
}

void Level_MakeCoffee::CheckAnswer2() {
  if (!isDone1 || !isDone2) WrongAnswer();
}

TOLVARY_COMPONENT(Level_MakeCoffee, BaseLevel,
    TV_FIELDS(tfCheckDone, dragUI1, dragUI2, dragUI3, obj1, obj2, objDone, viewCoffe, sp1, sp2)
    TV_METHODS(OnclickPower, CheckAnswer1, CheckAnswer2));
