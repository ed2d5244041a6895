/*
 * Lets the craft lift off once all three clamps have been pulled away. Each clamp's end-drag
 * handler passes its index and transform to EndDragObject, which marks the clamp as removed, fades
 * it and calls CheckAnswer. When the third flag is set, RightAnswer starts the rise and then hands
 * on to the base class.
 */
#include "levels/catalogue/dragtarget/Level_LaunchSpacecraft.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenExt.h"
#include "levels/catalogue/drag/DragCommon.h"
#include "levels/framework/DragUI.h"

void Level_LaunchSpacecraft::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  distancePos = 1;
}

void Level_LaunchSpacecraft::EndDragObjectV1() { EndDragObject(0, v1.get()); }
void Level_LaunchSpacecraft::EndDragObjectV2() { EndDragObject(1, v2.get()); }
void Level_LaunchSpacecraft::EndDragObjectV3() { EndDragObject(2, v3.get()); }

void Level_LaunchSpacecraft::EndDragObject(int i, tv::Transform* v) {
  if (!v || !rocket || removed_[i]) return;
  // Measured only when a drag ends. A clamp at exactly distancePos still holds, and its drag stays
  // on for another try.
  if (!(drag::Dist(v, rocket->transform()) > distancePos)) return;
  removed_[i] = true;
  // A clamp that has faded away no longer takes touches meant for what lies under it.
  if (auto* drag = v->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  if (auto* image = v->gameObject()->GetComponent<tv::Image>()) tv::DoFade(image, 0, kFadeSeconds);
  CheckAnswer();
}

void Level_LaunchSpacecraft::CheckAnswer() {
  if (removed_[0] && removed_[1] && removed_[2]) RightAnswer();
}

void Level_LaunchSpacecraft::RightAnswer() {
  if (IsSolved() || lifted_) return;  // lifts off once
  // Set before the tween, so a second call cannot start another rise from a y that is already
  // changing.
  lifted_ = true;
  if (rocket) {
    if (!spDoneRocket.empty()) rocket->sprite = spDoneRocket;
    tv::Transform* t = rocket->transform();
    // The target is relative to the present local y: from -100 the craft ends at 300.
    tv::Tweens::LocalMoveY(t, t->localPosition().y + kLiftBy, kLiftSeconds)->SetEase(tv::Ease::InBack);
  }
  BaseLevel::RightAnswer();
}

TOLVARY_COMPONENT(Level_LaunchSpacecraft, BaseLevel,
    TV_FIELDS(rocket, spDoneRocket, v1, v2, v3)
    TV_METHODS(EndDragObjectV1, EndDragObjectV2, EndDragObjectV3, CheckAnswer));
