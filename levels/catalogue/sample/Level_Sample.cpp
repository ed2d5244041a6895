/*
 * Registers the level type with its two buttons and tap handlers.
 */
#include "levels/catalogue/sample/Level_Sample.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_Sample, BaseLevel, TV_FIELDS(btRight, btDecoy) TV_METHODS(OnClickRight, OnClickDecoy));
