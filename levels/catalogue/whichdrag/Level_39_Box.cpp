/*
 * Start saves the world position, so EndDrag restores that spot even if a parent has moved.
 */
#include "levels/catalogue/whichdrag/Level_39_Box.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Level_39_Box::Start() { start_ = transform()->position(); }

void Level_39_Box::EndDrag() { transform()->SetPosition(start_); }

TOLVARY_COMPONENT(Level_39_Box, void, TV_METHODS(EndDrag));
