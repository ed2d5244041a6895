#include "levels/catalogue/typed/Level_MathEquivalent_9.h"

#include "engine/core/TypeRegistry.h"

// The title carries the question number rather than the level number; the picture asks.
void Level_MathEquivalent_9::UpdateText() { SetNameText("lb_level", {std::to_string(IDQuestion)}); }

TOLVARY_COMPONENT(Level_MathEquivalent_9, TypedNumberLevel);
