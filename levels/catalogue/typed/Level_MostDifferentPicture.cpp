/*
 * Registers the sea animal level, answered by typing a picture's number.
 */
#include "levels/catalogue/typed/Level_MostDifferentPicture.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_MostDifferentPicture, TypedNumberLevel);
