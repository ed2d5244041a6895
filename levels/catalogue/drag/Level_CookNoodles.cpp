/*
 * Takes the two ingredients in a fixed order, then counts how long the stove is held and wins at
 * three seconds.
 */
#include "levels/catalogue/drag/Level_CookNoodles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

bool Level_CookNoodles::Into(DragUI* d) {
  if (!d || !dragUI1 || !d->isCanActive) return false;
  if (drag::Dist(d->transform(), dragUI1->transform()) > kReach) return false;
  d->SetActiveDrag(false);
  d->gameObject()->SetActive(false);
  return true;
}

void Level_CookNoodles::OnFrame() {
  BaseLevel::OnFrame();
  if (!step1 && Into(dragUI2.get())) {
    step1 = true;
    if (viewMiTom) viewMiTom->sprite = spMiTom1;
  }
  // Into runs only once step1 is set, so noodles already at the pot are left alone until the water
  // is in, and can then be accepted in the same frame.
  if (step1 && !step2 && Into(dragUI3.get())) {
    step2 = true;
    if (viewMiTom) viewMiTom->sprite = spMiTom2;
  }
  if (isHolding) {
    holdTime += tv::Time::deltaTime;
    if (holdTime >= kCookSeconds) {
      isHolding = false;
      RightAnswer();
    }
  }
}

void Level_CookNoodles::OnLevelDown() {
  if (!step1 || !step2) return;
  // The count restarts with each press: two holds of 2 s don't add up to 4.
  holdTime = 0;
  isHolding = true;
}

void Level_CookNoodles::RightAnswer() {
  if (IsSolved()) return;
  if (viewMiTom) {
    viewMiTom->sprite = spMiTom3;
    drag::Pop(viewMiTom->gameObject());
  }
  drag::Pop(objSteam.get());
  BaseLevel::RightAnswer();
}


TOLVARY_COMPONENT(Level_CookNoodles, BaseLevel,
    TV_FIELDS(dragUI1, dragUI2, dragUI3, viewMiTom, spMiTom1, spMiTom2, spMiTom3, objSteam)
    TV_METHODS(OnLevelDown, OnLevelUp));
