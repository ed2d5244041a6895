/*
 * Merges the two dogs into a green one when one is dropped close to the other, then accepts a tap
 * on it as the answer. Taps before the merge count as wrong.
 */
#include "levels/catalogue/drag/Level_ClickGreenDog.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_ClickGreenDog::OnEndDragDog(bool isBlueDog) {
  if (isDone || !blueDog || !yellowDog) return;
  if (drag::Dist(blueDog->transform(), yellowDog->transform()) > kTogether) return;
  // The dropped dog vanishes and the one it was dropped on turns green: with isBlueDog true, blue
  // is hidden and yellow gets greenDogSpr.
  tv::GameObject* dragged = isBlueDog ? blueDog.get() : yellowDog.get();
  tv::GameObject* other = isBlueDog ? yellowDog.get() : blueDog.get();
  dragged->SetActive(false);
  if (auto* img = other->GetComponent<tv::Image>()) img->sprite = greenDogSpr;
  greenDog_ = other;
  isDone = true;
}

void Level_ClickGreenDog::OnClickDogDone() {
  if (!isDone) {
    WrongAnswer();
    return;
  }
  if (IsSolved()) return;
  if (tv::GameObject* dog = greenDog_.get()) {
    drag::Pop(dog);
    if (objHappy) {
      const tv::Vec3 p = dog->transform()->TransformPoint({kHappyAbove.x, kHappyAbove.y, 0});
      objHappy->transform()->SetPosition(p);
      drag::Pop(objHappy.get());
    }
  }
  RightAnswer();
}

TOLVARY_COMPONENT(Level_ClickGreenDog, BaseLevel,
    TV_FIELDS(blueDog, yellowDog, greenDogSpr, objHappy)
    TV_METHODS(OnEndDragDog, OnClickDogDone));
