/*
 * Tests the brick when its drag ends; within reach of its place it slides in, and the win follows
 * once it has settled.
 */
#include "levels/catalogue/dragtarget/Level_MathEquivalent_11.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_MathEquivalent_11::OnEndDragGach() {
  if (isDone || !gachDrag || !posEnd) return;
  if (drag::Dist(gachDrag->transform(), posEnd.get()) > kReach) return;
  // Set before the slide, so another end drag during it cannot start a second one.
  isDone = true;
  gachDrag->isCanActive = false;
  tv::Tweens::Move(gachDrag->transform(), posEnd->position(), kSettleSeconds)->SetUpdate(true)->OnComplete([this] {
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_MathEquivalent_11, BaseLevel,
    TV_FIELDS(gachDrag, posEnd, objectFollow)
    TV_METHODS(OnEndDragGach));
