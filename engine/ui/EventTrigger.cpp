/*
 * Registers the trigger's nine event lists as component fields, so that data can wire them by
 * name.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace tv {
extern const int kLinkEventTrigger;
const int kLinkEventTrigger = 1;
}  // namespace tv

TOLVARY_COMPONENT(tv::EventTrigger, void,
    TV_FIELDS(pointerDown, pointerUp, pointerClick, pointerEnter, pointerExit, beginDrag, drag, endDrag,
        drop));
