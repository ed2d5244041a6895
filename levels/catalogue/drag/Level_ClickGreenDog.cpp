#include "levels/catalogue/drag/Level_ClickGreenDog.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_ClickGreenDog::OnEndDragDog(bool isBlueDog) {
  if (isDone || !blueDog || !yellowDog) return;
  if (drag::Dist(blueDog->transform(), yellowDog->transform()) > kTogether) return;
  tv::GameObject* dragged = isBlueDog ? blueDog.get() : yellowDog.get();
  tv::GameObject* other = isBlueDog ? yellowDog.get() : blueDog.get();
  dragged->SetActive(false);
  if (auto* img = other->GetComponent<tv::Image>()) img->sprite = greenDogSpr;
  isDone = true;
}

void Level_ClickGreenDog::OnClickDogDone() {
  if (isDone) RightAnswer();
  else WrongAnswer();
}

TOLVARY_COMPONENT(Level_ClickGreenDog, BaseLevel,
    TV_FIELDS(blueDog, yellowDog, greenDogSpr)
    TV_METHODS(OnEndDragDog, OnClickDogDone));
