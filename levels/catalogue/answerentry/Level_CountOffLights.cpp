/*
 * Registers a typed-number level whose Number() returns 10.
 */
#include "levels/catalogue/answerentry/Level_CountOffLights.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_CountOffLights, TypedNumberLevel);
