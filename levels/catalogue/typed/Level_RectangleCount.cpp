/*
 * Registers the rectangle-counting level on top of the shared typed-number check.
 */
#include "levels/catalogue/typed/Level_RectangleCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_RectangleCount, TypedNumberLevel);
