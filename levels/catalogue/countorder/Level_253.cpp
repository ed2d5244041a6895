/*
 * Registers the level; the answer handling comes from TypedNumberLevel.
 */
#include "levels/catalogue/countorder/Level_253.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_253, TypedNumberLevel);
