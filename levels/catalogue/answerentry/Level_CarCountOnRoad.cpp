/*
 * Adds the level to the type registry; its Number() returns 0.
 */
#include "levels/catalogue/answerentry/Level_CarCountOnRoad.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_CarCountOnRoad, TypedNumberLevel);
