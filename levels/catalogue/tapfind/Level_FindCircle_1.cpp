/*
 * Wires the dot so that a tap starts its circle, and calls RightAnswer from the circle's
 * completion callback instead of from the tap itself.
 */
#include "levels/catalogue/tapfind/Level_FindCircle_1.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"
#include "levels/catalogue/tapfind/TapfindCommon.h"

void Level_FindCircle_1::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(theDot.get(), [this] {
    tapfind::DrawCircle(successImg.get(), tapfind::kCircleSeconds, [this] { RightAnswer(); });
  });
}

TOLVARY_COMPONENT(Level_FindCircle_1, BaseLevel, TV_FIELDS(theDot, successImg));
