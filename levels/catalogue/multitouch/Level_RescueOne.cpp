/*
 * Registers the rescue level, whose play comes from HoldCountLevel, under its base class.
 */
#include "levels/catalogue/multitouch/Level_RescueOne.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_RescueOne, HoldCountLevel, );
