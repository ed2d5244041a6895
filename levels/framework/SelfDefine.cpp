/*
 * Registers a component without fields, so the registry knows its type.
 */
#include "levels/framework/SelfDefine.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(SelfDefine, void, );
