/*
 * Registers the level; the typed-number base class does the work.
 */
#include "levels/catalogue/findnumber/Level_FindMissingNumber.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_FindMissingNumber, TypedNumberLevel);
