#include "levels/catalogue/uncover/Level_FindCheater.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_FindCheater::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !dragUI1 || !tfCheckLock || !dragUI1->isCanActive) return;
  if (drag::Dist(dragUI1->transform(), tfCheckLock.get()) < kUncoverDistance) return;
  dragUI1->SetActiveDrag(false);
  isDone = true;
  RightAnswer();
  // The bag stops where it gave the phone away: it drops to the floor in front of the desk.
  tv::Transform* bag = dragUI1->transform();
  tv::Vec3 to = bag->position();
  to.y = std::min(to.y, tfCheckLock->position().y - kDropDistance);
  tv::Tweens::Move(bag, to, kClearTime);
}

void Level_FindCheater::WrongAnswer() {
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_FindCheater, BaseLevel, TV_FIELDS(dragUI1, tfCheckLock));
