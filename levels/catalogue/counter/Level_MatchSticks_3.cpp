/*
 * Done starts a timed turn of the board, and the win waits for its end. Since turning_ stays set,
 * a second press cannot start another turn.
 */
#include "levels/catalogue/counter/Level_MatchSticks_3.h"

#include "engine/core/Tween.h"
#include "engine/core/TypeRegistry.h"

void Level_MatchSticks_3::WrongAnswer() {
  if (*turning_) return;
  BaseLevel::WrongAnswer();
}

void Level_MatchSticks_3::OnClickDone() {
  if (*turning_ || IsSolved() || HasRestartPending() || !tfDone) return;
  *turning_ = true;
  tv::Tweens::RotateZ(tfDone.get(), -90, kTurnSeconds).OnComplete([this] { RightAnswer(); });
}

TOLVARY_COMPONENT(Level_MatchSticks_3, BaseLevel, TV_FIELDS(tfDone) TV_METHODS(OnClickDone));
