/*
 * Each drag step measures how far the ring is from the diamond. The first step within kReach locks
 * the ring, sets isWin so later steps do nothing, and starts the fade and growth.
 */
#include "levels/catalogue/uncover/Level_FindDiamond.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphic.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/Helper.h"

void Level_FindDiamond::OnDrag() {
  if (isWin) return;
  if (handObj) handObj->SetActive(false);
  if (!circleFind || !diamodObj) return;
  if (drag::Dist(diamodObj.get(), circleFind.get()) > kReach) return;
  if (circleDrag) circleDrag->SetActiveDrag(false);
  isWin = true;
  // Out of the sand: the diamond shows and grows, over the ring.
  diamodObj->SetAsLastSibling();
  if (auto* g = diamodObj->GetComponent<tv::Graphic>())
    tv::Tweens::To(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, 1.0f, kDigTime);
  tv::Tweens::Scale(diamodObj.get(), 1.0f, kDigTime)->SetEase(tv::Ease::OutBack);
  // kAnswerDelay (0.75) outlasts both kDigTime tweens (0.4), so the diamond is fully out before
  // the answer.
  Helper::StartAction(this, [this] { RightAnswer(); }, kAnswerDelay);
}

TOLVARY_COMPONENT(Level_FindDiamond, BaseLevel,
    TV_FIELDS(circleFind, circleDrag, diamodObj, handObj) TV_METHODS(OnDrag));
