/*
 * Connects the OK button to the keypad's own check, once the base class has emptied the input.
 */
#include "levels/catalogue/findnumber/Level_FindHiddenNumber_1.h"

#include "engine/core/TypeRegistry.h"
#include "levels/catalogue/tap/TapCommon.h"

void Level_FindHiddenNumber_1::OnFirstFrame() {
  KeypadNumberLevel::OnFirstFrame();
  tap::Wire(btOK.get(), [this] { Check(); });
}

TOLVARY_COMPONENT(Level_FindHiddenNumber_1, KeypadNumberLevel, TV_FIELDS(btOK));
