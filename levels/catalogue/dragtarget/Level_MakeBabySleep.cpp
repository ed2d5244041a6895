/*
 * Polls two meetings in a fixed order: bottle and baby first, then baby and bed. The first turns
 * on touches for the baby, and the second hides it, changes the bed's picture and wins.
 */
#include "levels/catalogue/dragtarget/Level_MakeBabySleep.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_MakeBabySleep::OnFrame() {
  BaseLevel::OnFrame();
  if (!dragUI1 || !dragUI2 || !dragUI3) return;
  tv::Transform* baby = dragUI1->transform();
  if (!isDone1) {
    // A bottle whose isCanActive is off does not count, even within reach.
    if (!dragUI2->isCanActive) return;
    if (drag::Dist(baby, dragUI2->transform()) > kReach) return;
    dragUI3->SetActiveDrag(false);
    dragUI2->SetActiveDrag(false);
    if (auto* g = dragUI1->gameObject()->GetComponent<tv::Graphic>()) g->raycastTarget = true;
    dragUI2->gameObject()->SetActive(false);
    if (viewBaby && !spBaby.empty()) {
      viewBaby->sprite = spBaby;
      // The new sprite may have other dimensions, so the size is set after the swap.
      viewBaby->SetNativeSize();
    }
    isDone1 = true;
    return;
  }
  if (isDone2) return;
  // Reached only on frames after the feeding one, because that branch returns.
  if (drag::Dist(baby, dragUI3->transform()) > kReach) return;
  isDone2 = true;
  dragUI1->gameObject()->SetActive(false);
  if (viewDone && !spDone.empty()) {
    viewDone->sprite = spDone;
    viewDone->SetNativeSize();
  }
  RightAnswer();
}

TOLVARY_COMPONENT(Level_MakeBabySleep, BaseLevel, TV_FIELDS(dragUI1, dragUI2, dragUI3, viewBaby, spBaby, viewDone, spDone));
