/*
 * Checks every frame how far the figure is from the lamp spot; once within reach, it freezes the
 * drag, grows the shadow and then gives the right answer.
 */
#include "levels/catalogue/whichdrag/Level_WhoIsNotGhost.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_WhoIsNotGhost::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone1 || !dragUI1 || !dragUI1->isCanActive || !tfCheckLock) return;
  if (drag::Dist(dragUI1->transform(), tfCheckLock.get()) > kReach) return;
  dragUI1->SetActiveDrag(false);
  isDone1 = true;
  if (!shadow) {
    RightAnswer();
    return;
  }
  tv::Vec3 s = shadow->localScale();
  tv::Tweens::Scale(shadow.get(), tv::Vec3{s.x, 1, s.z}, kShadowSeconds)->OnComplete([this] { RightAnswer(); });
}

void Level_WhoIsNotGhost::WrongAnswer() {
  // While the shadow grows IsSolved is still false, so isDone1 keeps a wrong move from restarting
  // the level.
  if (IsSolved() || isDone1) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

TOLVARY_COMPONENT(Level_WhoIsNotGhost, BaseLevel, TV_FIELDS(dragUI1, tfCheckLock, shadow, isDone1));
