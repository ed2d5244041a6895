/*
 * Makes the level known by type; its Number() returns 42.
 */
#include "levels/catalogue/answerentry/Level_CountDiceDots.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_CountDiceDots, TypedNumberLevel);
