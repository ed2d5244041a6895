/*
 * Registers a level that differs from TypedNumberLevel only in its number.
 */
#include "levels/catalogue/countorder/Level_StarCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_StarCount, TypedNumberLevel);
