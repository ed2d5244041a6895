/*
 * Registers the level under TypedNumberLevel; its Number() gives 0.
 */
#include "levels/catalogue/answerentry/Level_BirdCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_BirdCount, TypedNumberLevel);
