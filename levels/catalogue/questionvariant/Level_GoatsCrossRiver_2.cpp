/*
 * Turns the question into a bridge: once it has been pulled down far enough it is laid in place,
 * and then the animals walk across. The answer counts as right on arrival, through
 * CompleteMoveCows, not when the bridge is laid.
 */
#include "levels/catalogue/questionvariant/Level_GoatsCrossRiver_2.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/framework/DragUI.h"
#include "levels/framework/Helper.h"

void Level_GoatsCrossRiver_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // Passes the action first and its condition second. The condition is false while there is no
  // question object.
  Helper::StartAction(
      this, [this] { CheckAnswer(); },
      [this] {
        tv::GameObject* q = QuestionObject();
        return q && q->transform()->localPosition().y <= kDownY;
      });
}

void Level_GoatsCrossRiver_2::CheckAnswer() {
  tv::GameObject* q = QuestionObject();
  if (checked_ || !q) return;
  checked_ = true;
  if (panelWaiting) panelWaiting->SetActive(true);
  // The plank is laid: a finger still on it must not pull it out of place again.
  if (DragUI* drag = q->GetComponent<DragUI>()) drag->SetActiveDrag(false);
  // The walks and their looping animations start in the callback, so nobody sets off before the
  // bridge lies at kBridgeY.
  tv::Tweens::LocalMoveY(q->transform(), kBridgeY, kLaySeconds)->OnComplete([this] {
    if (Leaving()) return;
    for (auto& walk : arrCows)
      if (walk) walk->Play();
    for (tv::SkeletonAnimation* goat : {arrCows1Anim.get(), arrCows2Anim.get(), arrCows3Anim.get()})
      if (goat) goat->SetAnimation(0, "animation", true);
  });
}

// May be called more than once, for example by several walks; the first call gives the answer and
// the rest do nothing.
void Level_GoatsCrossRiver_2::CompleteMoveCows() {
  if (arrived_) return;
  arrived_ = true;
  RightAnswer();
}

TOLVARY_COMPONENT(Level_GoatsCrossRiver_2, BaseLevel,
    TV_FIELDS(arrCows, panelWaiting, arrCows1Anim, arrCows2Anim, arrCows3Anim) TV_METHODS(CheckAnswer, CompleteMoveCows));
