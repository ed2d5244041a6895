/*
 * Waits for the sun to be dragged to the setting point, swaps its picture for the moon and moves
 * it back to where it started. The sky darkens and the level is won when that move ends.
 */
#include "levels/catalogue/dragtarget/Level_MakeItDark_2.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/drag/DragCommon.h"

void Level_MakeItDark_2::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  // Must be read before the first drag, since the moon returns to this position.
  if (dragSun) posSun_ = dragSun->transform()->position();
}

void Level_MakeItDark_2::OnFrame() {
  BaseLevel::OnFrame();
  if (isDone || !dragSun || !tfCheckDone) return;
  tv::Transform* sun = dragSun->transform();
  if (drag::Dist(sun, tfCheckDone.get()) > kReach) return;
  // Set at once, or the next frame would find the sun still near the point and start the move
  // again.
  isDone = true;
  dragSun->SetActiveDrag(false);
  if (viewSun && !spMoon.empty()) {
    viewSun->sprite = spMoon;
    viewSun->SetNativeSize();
  }
  tv::Tweens::Move(sun, posSun_, kRiseSeconds)->OnComplete([this] {
    if (bgHide) bgHide->color = tv::Color{0, 0, 0, 0.5f};
    RightAnswer();
  });
}

TOLVARY_COMPONENT(Level_MakeItDark_2, BaseLevel, TV_FIELDS(dragSun, viewSun, spMoon, tfCheckDone, bgHide));
