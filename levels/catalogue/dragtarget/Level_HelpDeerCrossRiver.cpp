/*
 * Wins once the bridge has been slid left past its marker, then walks the deer over.
 */
#include "levels/catalogue/dragtarget/Level_HelpDeerCrossRiver.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_HelpDeerCrossRiver::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !brigde || !posCheckBrigde) return;
  // Only x counts, and the comparison is strict: a bridge level with the marker has not arrived.
  if (!(brigde->position().x < posCheckBrigde->position().x)) return;
  isDone = true;
  if (auto* drag = brigde->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  RightAnswer();
  if (deer && posDeerEnd) tv::Tweens::Move(deer.get(), posDeerEnd->position(), kWalkSeconds);
}

TOLVARY_COMPONENT(Level_HelpDeerCrossRiver, BaseLevel, TV_FIELDS(brigde, posCheckBrigde, deer, posDeerEnd));
