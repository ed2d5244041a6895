/*
 * Registers the odd-number-out level; the inherited OK handler judges it.
 */
#include "levels/catalogue/typed/Level_MostDifferentNumber.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_MostDifferentNumber, TypedNumberLevel);
