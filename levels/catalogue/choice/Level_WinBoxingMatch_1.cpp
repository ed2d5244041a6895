/*
 * Settles the match by where the marker was last snapped. OnEndDragYou turns a drop near a boxer
 * into isChoiceSmallMan, and OnClickFight locks the marker and plays the matching outcome. The big
 * boxer wins at once; the small one goes through two timers, to the wrong answer and then to the
 * reset.
 */
#include "levels/catalogue/choice/Level_WinBoxingMatch_1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "levels/catalogue/choice/ChoiceCommon.h"
#include "levels/framework/DragUI.h"

namespace {
const tv::Color kBeaten{1, 0, 0, 1};
const tv::Color kPlain{1, 1, 1, 1};
}  // namespace

void Level_WinBoxingMatch_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  isChoiceSmallMan = true;
}

void Level_WinBoxingMatch_1::OnDestroyed() {
  BaseLevel::OnDestroyed();
  // The timer callbacks hold a plain pointer to this level, so none may be left to fire after it
  // is gone.
  tv::Timers::CancelAll(this);
}

void Level_WinBoxingMatch_1::OnEndDragYou() {
  if (!youTransform || isFight) return;
  // Moves the marker onto the place and reports true only when it was dropped closer than 0.5. A
  // drop 0.3 away snaps; one at 0.5 or more stays where it is and keeps the earlier choice.
  auto snapTo = [this](tv::Transform* place) {
    if (!place || choice::FlatDistance(youTransform.get(), place) >= kSnapDistance) return false;
    youTransform->SetPosition(place->position());
    return true;
  };
  if (snapTo(posYouSmallMan.get())) isChoiceSmallMan = true;
  if (snapTo(posYouBigMan.get())) isChoiceSmallMan = false;
}

void Level_WinBoxingMatch_1::Show(tv::Image* img, const tv::SpriteName& sprite, bool beaten) {
  if (!img) return;
  img->sprite = sprite;
  img->SetNativeSize();
  img->color = beaten ? kBeaten : kPlain;
}

void Level_WinBoxingMatch_1::OnClickFight() {
  if (isFight) return;
  // Set before anything else, so a second click can't start another fight or more timers.
  isFight = true;
  if (tabTut) tabTut->SetActive(false);
  if (youTransform)
    if (DragUI* drag = youTransform->gameObject()->GetComponent<DragUI>()) drag->isCanActive = false;
  if (isChoiceSmallMan) {
    Show(smallMan_Img.get(), smallMan_Fight, false);
    // The small boxer's punch shows for half a second before the big one hits back.
    tv::Timers::After(this, kHitSeconds, [this] {
      Show(bigMan_Img.get(), bigMan_Fight, false);
      Show(smallMan_Img.get(), smallMan_Idle, true);
      WrongAnswer();
      tv::Timers::After(this, kReloadSeconds, [this] { ResetLevel(); });
    });
    return;
  }
  Show(bigMan_Img.get(), bigMan_Fight, false);
  Show(smallMan_Img.get(), smallMan_Idle, true);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_WinBoxingMatch_1, BaseLevel,
    TV_FIELDS(youTransform, posYouSmallMan, posYouBigMan, smallMan_Img, smallMan_Idle, smallMan_Fight, bigMan_Img,
              bigMan_Idle, bigMan_Fight, tabTut, isChoiceSmallMan, isFight)
    TV_METHODS(OnEndDragYou, OnClickFight));
