/*
 * Registers the level with TypedNumberLevel as base; Number() gives 12.
 */
#include "levels/catalogue/answerentry/Level_Count28DayMonths.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_Count28DayMonths, TypedNumberLevel);
