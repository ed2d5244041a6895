/*
 * Judges one dropped stroke by its distance from two reference points. It must be at least 0.65
 * units from both: 0.7 from one and 0.6 from the other is wrong, and WrongAnswer returns theLine
 * to its stored start. A missing reference point counts as far away.
 */
#include "levels/catalogue/fitting/Level_MathEquivalent_4.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/fitting/FittingCommon.h"

void Level_MathEquivalent_4::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  if (theLine) lineStart_ = theLine->position();
}

void Level_MathEquivalent_4::EndDrag(tv::Transform* rect) {
  tv::Transform* t = rect ? rect : theLine.get();
  if (IsSolved() || !t) return;
  if (fitting::Dist3D(t, theGCheck.get()) >= kSpoilReach && fitting::Dist3D(t, theGCheck_2.get()) >= kSpoilReach) {
    RightAnswer();
    return;
  }
  WrongAnswer();
}

void Level_MathEquivalent_4::WrongAnswer() {
  if (IsSolved()) return;
  if (theLine) theLine->SetPosition(lineStart_);
  BaseLevel::WrongAnswer();
}

TOLVARY_COMPONENT(Level_MathEquivalent_4, BaseLevel,
    TV_FIELDS(theLine, theGCheck, theGCheck_2)
    TV_METHODS(EndDrag));
