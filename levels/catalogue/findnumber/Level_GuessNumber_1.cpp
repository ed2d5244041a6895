/*
 * Registers the keypad level and exposes CheckAnswer by name.
 */
#include "levels/catalogue/findnumber/Level_GuessNumber_1.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_GuessNumber_1, KeypadNumberLevel, TV_METHODS(CheckAnswer));
