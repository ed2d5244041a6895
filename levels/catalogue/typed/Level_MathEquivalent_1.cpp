#include "levels/catalogue/typed/Level_MathEquivalent_1.h"

#include "engine/core/TypeRegistry.h"

// The picture asks the question: only the level name is set.
void Level_MathEquivalent_1::UpdateText() { SetNameText("lb_level", {std::to_string(ID)}); }

TOLVARY_COMPONENT(Level_MathEquivalent_1, TypedNumberLevel);
