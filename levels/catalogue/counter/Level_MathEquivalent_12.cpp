/*
 * Registers the level; its counter logic comes from CounterLevel.
 */
#include "levels/catalogue/counter/Level_MathEquivalent_12.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_MathEquivalent_12, CounterLevel);
