/*
 * Gates onClick behind the active and interactable checks; a reference to kLinkButton keeps the
 * type registration here linked in.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace tv {
extern const int kLinkButton;
const int kLinkButton = 1;
}  // namespace tv

namespace tv {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Button, tv::Selectable, TV_FIELDS(onClick) TV_METHODS(Press));
