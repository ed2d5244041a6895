/*
 * Each frame tests two steps in order: the fire must first reach maxCanoScale, which latches
 * zoomLocked, and only then does its distance to the center count.
 */
#include "levels/catalogue/staged/Level_WarmBears.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/staged/StagedCommon.h"
#include "levels/framework/DragUI.h"

void Level_WarmBears::OnFrame() {
  BaseLevel::OnFrame();
  if (!FireScale) return;
  // Once big enough the fire keeps its size.
  if (!zoomLocked && FireScale->localScale().x >= maxCanoScale) {
    zoomLocked = true;
    if (zoomObject) zoomObject->isCanZoom = false;
  }
  // Tested in the same frame as the lock, so a fire already in the middle goes on at once. isDone
  // keeps later frames from starting the move again.
  if (isDone || !zoomLocked || !staged::Reaches(FireScale.get(), center.get(), kReach)) return;
  isDone = true;
  if (DragUI* d = FireScale->GetComponent<DragUI>()) d->SetActiveDragNew(false);
  tv::Tweens::Move(FireScale.get(), center->position(), kMoveSeconds)->OnComplete([this] {
    staged::Show(bear1.get(), warmSprite);
    staged::Show(bear2.get(), warmSprite);
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_WarmBears, BaseLevel,
                  TV_FIELDS(FireScale, maxCanoScale, zoomObject, center, bear1, bear2, warmSprite));
