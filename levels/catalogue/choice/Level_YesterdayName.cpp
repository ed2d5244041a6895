/*
 * Registers the level type, which adds nothing to BaseLevel's behaviour.
 */
#include "levels/catalogue/choice/Level_YesterdayName.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_YesterdayName, BaseLevel);
