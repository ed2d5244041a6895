#include "levels/catalogue/sample/Level_Sample.h"

#include "engine/core/TypeRegistry.h"

TOLVARY_COMPONENT(Level_Sample, BaseLevel,
    .Field("btRight", &Level_Sample::btRight)
    .Field("btDecoy", &Level_Sample::btDecoy)
    .Method("OnClickRight", &Level_Sample::OnClickRight)
    .Method("OnClickDecoy", &Level_Sample::OnClickDecoy));
