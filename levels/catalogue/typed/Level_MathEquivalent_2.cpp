/*
 * Registers the fruit sum level with the inherited number-typing behaviour.
 */
#include "levels/catalogue/typed/Level_MathEquivalent_2.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_MathEquivalent_2, TypedNumberLevel);
