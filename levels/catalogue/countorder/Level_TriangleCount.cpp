/*
 * Registers the level; only the number it returns is its own.
 */
#include "levels/catalogue/countorder/Level_TriangleCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_TriangleCount, TypedNumberLevel);
