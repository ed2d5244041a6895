/*
 * Registers the level type, which adds nothing to BaseLevel's behaviour.
 */
#include "levels/catalogue/choice/Level_WhichLampIsOn.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_WhichLampIsOn, BaseLevel);
