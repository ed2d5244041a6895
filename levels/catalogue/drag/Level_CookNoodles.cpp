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
  holdTime = 0;
  isHolding = true;
}

void Level_CookNoodles::RightAnswer() {
  if (IsSolved()) return;
  if (viewMiTom) viewMiTom->sprite = spMiTom3;
  BaseLevel::RightAnswer();
}

void Level_CookNoodles::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_CookNoodles, BaseLevel,
    .Field("dragUI1", &Level_CookNoodles::dragUI1)
    .Field("dragUI2", &Level_CookNoodles::dragUI2)
    .Field("dragUI3", &Level_CookNoodles::dragUI3)
    .Field("viewMiTom", &Level_CookNoodles::viewMiTom)
    .Field("spMiTom1", &Level_CookNoodles::spMiTom1)
    .Field("spMiTom2", &Level_CookNoodles::spMiTom2)
    .Field("spMiTom3", &Level_CookNoodles::spMiTom3)
    .Method("OnLevelDown", &Level_CookNoodles::OnLevelDown)
    .Method("OnLevelUp", &Level_CookNoodles::OnLevelUp));
