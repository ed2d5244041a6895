/*
 * Sends the bee's tap to the overridden RightAnswer, which starts the circle and passes on to the
 * base at once, without waiting for the drawing. The hint starts the same circle but never reaches
 * RightAnswer.
 */
#include "levels/catalogue/tapfind/Level_FindHappyFace.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/catalogue/tapfind/TapfindCommon.h"

void Level_FindHappyFace::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(theBee.get(), [this] { RightAnswer(); });
}

void Level_FindHappyFace::RightAnswer() {
  tapfind::DrawCircle(imgCircle.get(), tapfind::kCircleSeconds);
  BaseLevel::RightAnswer();
}

void Level_FindHappyFace::UseHint() {
  tapfind::NoteFirstHint(*this);
  tapfind::DrawCircle(imgCircle.get(), tapfind::kCircleSeconds);
}

TOLVARY_COMPONENT(Level_FindHappyFace, BaseLevel, TV_FIELDS(theBee, imgCircle));
