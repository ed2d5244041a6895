#include "levels/catalogue/motion/Level_HideFishFromCat.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Level_HideFishFromCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  timer = 0;
  timeNeedHold = 1.f;
  if (theCat) theCat->sprite = theCatOpenEye;
}

void Level_HideFishFromCat::OnPointUp() {
  isHolding = false;
  timer = 0;
}

void Level_HideFishFromCat::OnFrame() {
  BaseLevel::OnFrame();
  if (!isHolding || isEnd) return;
  if (timer >= timeNeedHold) {
    timer = 0;
    RightAnswer();
  } else {
    timer += tv::Time::deltaTime;
  }
}

void Level_HideFishFromCat::RightAnswer() {
  if (theCat) theCat->sprite = theCatCloseEye;
  isEnd = true;
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_HideFishFromCat, BaseLevel,
    .Field("theCat", &Level_HideFishFromCat::theCat)
    .Field("theCatOpenEye", &Level_HideFishFromCat::theCatOpenEye)
    .Field("theCatCloseEye", &Level_HideFishFromCat::theCatCloseEye)
    .Method("OnPointDown", &Level_HideFishFromCat::OnPointDown)
    .Method("OnPointUp", &Level_HideFishFromCat::OnPointUp));
