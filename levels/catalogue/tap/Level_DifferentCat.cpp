/*
 * Wires six buttons when the level starts: a click on dog0 goes to RightAnswer, a click on one of
 * the other five to WrongAnswer.
 */
#include "levels/catalogue/tap/Level_DifferentCat.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_DifferentCat::OnFirstFrame() {
  BaseLevel::OnFirstFrame();
  tap::Wire(dog0.get(), [this] { RightAnswer(); });
  for (tv::Button* b : {dog1.get(), dog2.get(), dog3.get(), dog4.get(), dog5.get()})
    tap::Wire(b, [this] { WrongAnswer(); });
}

TOLVARY_COMPONENT(Level_DifferentCat, BaseLevel, TV_FIELDS(dog0, dog1, dog2, dog3, dog4, dog5));
