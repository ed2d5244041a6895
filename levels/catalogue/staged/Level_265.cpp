/*
 * Counts taps on the frog; the third wakes it and frees the ball, which OnFrame then watches until
 * it reaches the boy's hands. OnFrame judges nothing until OnEch has set isDone, and isDone1 lets
 * the finish run once. A wrong answer restarts the level.
 */
#include "levels/catalogue/staged/Level_265.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/staged/StagedCommon.h"

void Level_265::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (dragUI1) dragUI1->SetActiveDragNew(false);
}

void Level_265::WrongAnswer() {
  if (IsSolved()) return;
  BaseLevel::WrongAnswer();
  ResetLevel();
}

void Level_265::OnEch() {
  if (isDone || IsSolved()) return;
  // Taps one and two only make the frog bounce; the third finds 3 < 3 false and goes on to wake
  // it.
  if (++taps < kTapsToWake) {
    if (imgEch) tv::Tweens::PunchScale(imgEch->transform(), {0.12f, 0.12f, 0}, 0.25f, 6, 0.5f);
    return;
  }
  isDone = true;
  staged::Show(imgEch.get(), spEch1);
  if (sleepMark) sleepMark->SetActive(false);
  if (dragUI1) dragUI1->SetActiveDragNew(true);
  // The tap area is no longer needed, and as a raycast target it could still catch touches meant
  // for the ball.
  if (imgOnclick) imgOnclick->raycastTarget = false;
  if (imgEch && frogHop) tv::Tweens::Move(imgEch->transform(), frogHop->position(), kHopSeconds);
}

void Level_265::OnFrame() {
  BaseLevel::OnFrame();
  if (!isDone || isDone1) return;
  if (!staged::Reaches(dragUI1.get(), tfEnd.get(), kReach)) return;
  isDone1 = true;
  staged::Settle(dragUI1.get(), tfEnd.get());
  staged::Show(imgPlayer.get(), spPlayer);
  staged::Show(imgEch.get(), spEch2);
  RightAnswer();
}

TOLVARY_COMPONENT(Level_265, BaseLevel,
                  TV_FIELDS(imgEch, spEch1, spEch2, imgOnclick, dragUI1, tfEnd, imgPlayer, spPlayer, sleepMark,
                            frogHop)
                  TV_METHODS(OnEch));
