/*
 * Replaces only the answer rule: empty pans level the beam without solving, and equal sums tip it
 * left.
 */
#include "levels/catalogue/drag/Level_BalanceTheScale_2.h"

#include "engine/core/TypeRegistry.h"

void Level_BalanceTheScale_2::Judge(bool anyInPan, float sum1, float sum2) {
  if (!anyInPan) {
    Tilt(0);
    return;
  }
  if (sum1 >= sum2) {
    Tilt(kTiltDegrees);
  } else {
    Tilt(-kTiltDegrees);
    RightAnswer();
  }
}

TOLVARY_COMPONENT(Level_BalanceTheScale_2, Level_BalanceTheScale_1);
