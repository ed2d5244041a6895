// Pointer events wired as data: each event list runs when its event reaches this
// object ("pointerClick": [{"target": "@", "method": "OnTV"}]).
//
// Like its namesake in component engines, an EventTrigger takes every pointer event
// that reaches its object, also those whose list is empty: a press on a child stops
// here and does not bubble on to a button above.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/ui/EventSystem.h"

namespace tv {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  EventList pointerDown, pointerUp, pointerClick, pointerEnter, pointerExit;
  EventList beginDrag, drag, endDrag, drop;

  void OnPointerEnter(PointerEventData&) override { pointerEnter.Invoke(); }
  void OnPointerExit(PointerEventData&) override { pointerExit.Invoke(); }
  void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
  void OnPointerClick(PointerEventData&) override { pointerClick.Invoke(); }
  void OnBeginDrag(PointerEventData&) override { beginDrag.Invoke(); }
  void OnDrag(PointerEventData&) override { drag.Invoke(); }
  void OnEndDrag(PointerEventData&) override { endDrag.Invoke(); }
  void OnDrop(PointerEventData&) override { drop.Invoke(); }
};

}  // namespace tv
