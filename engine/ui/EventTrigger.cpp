#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace tv {
extern const int kLinkEventTrigger;
const int kLinkEventTrigger = 1;
}  // namespace tv

TOLVARY_COMPONENT(tv::EventTrigger, void,
    .Field("pointerDown", &tv::EventTrigger::pointerDown)
    .Field("pointerUp", &tv::EventTrigger::pointerUp)
    .Field("pointerClick", &tv::EventTrigger::pointerClick)
    .Field("pointerEnter", &tv::EventTrigger::pointerEnter)
    .Field("pointerExit", &tv::EventTrigger::pointerExit)
    .Field("beginDrag", &tv::EventTrigger::beginDrag)
    .Field("drag", &tv::EventTrigger::drag)
    .Field("endDrag", &tv::EventTrigger::endDrag)
    .Field("drop", &tv::EventTrigger::drop));
