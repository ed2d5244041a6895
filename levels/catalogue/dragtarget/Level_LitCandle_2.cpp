/*
 * Polls the stick's distance each frame in two stages: first to the sun, which lights it, then to
 * the wick, which wins.
 */
#include "levels/catalogue/dragtarget/Level_LitCandle_2.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_LitCandle_2::OnFrame() {
  BaseLevel::OnFrame();
  if (!dragUI1) return;
  tv::Transform* stick = dragUI1->transform();
  if (!isDone1) {
    if (sun && drag::Dist(stick, sun.get()) <= kSunReach) {
      isDone1 = true;
      if (view1 && !sp1.empty()) view1->sprite = sp1;
    }
    // Returns even on the frame the stick catches fire, so the wick is tested from the next frame
    // at the earliest.
    return;
  }
  if (isDone2 || !tfCheck) return;
  if (drag::Dist(stick, tfCheck.get()) > kCandleReach) return;
  isDone2 = true;
  if (fire) fire->SetActive(true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_LitCandle_2, BaseLevel, TV_FIELDS(dragUI1, sun, view1, sp1, tfCheck, fire));
