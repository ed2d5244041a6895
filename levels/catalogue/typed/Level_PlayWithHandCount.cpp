/*
 * Registers the finger-counting level, which adds only its expected total.
 */
#include "levels/catalogue/typed/Level_PlayWithHandCount.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_PlayWithHandCount, TypedNumberLevel);
