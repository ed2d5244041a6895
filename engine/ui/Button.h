// A pressable control: a click (finger down and up on it) runs onClick while it is
// interactable.
#pragma once
#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace tv {

class Button : public Selectable, public IPointerClickHandler {
 public:
  EventList onClick;

  void OnPointerClick(PointerEventData& e) override { Press(); }
  // What a click does: onClick, when the button is active and interactable.
  void Press();
};

}  // namespace tv
