/*
 * Registers the level, which adds only its expected number to TypedNumberLevel.
 */
#include "levels/catalogue/countorder/Level_SquareCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_SquareCount, TypedNumberLevel);
