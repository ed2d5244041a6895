/*
 * Puts the level in the type registry; Number() returns 22.
 */
#include "levels/catalogue/answerentry/Level_CubesToFillCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_CubesToFillCount, TypedNumberLevel);
