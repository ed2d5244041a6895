/*
 * Registers the match-reading level, whose typed answer TypedNumberLevel checks.
 */
#include "levels/catalogue/typed/Level_MatchSticks_1.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_MatchSticks_1, TypedNumberLevel);
