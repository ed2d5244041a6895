// Drags its parent panel around inside the canvas by this handle (a title bar): the
// finger keeps the point of the panel it took, and cannot take the panel off the canvas.
// Taking a panel brings it in front of its siblings, except for objects tagged "circlemini".
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace tv {
class Transform;
}

class DragPanel : public tv::Component,
                  public tv::IPointerDownHandler,
                  public tv::IPointerUpHandler,
                  public tv::IBeginDragHandler,
                  public tv::IDragHandler,
                  public tv::IEndDragHandler {
 public:
  static constexpr const char* kNoFrontTag = "circlemini";

  tv::Vec2 pointerOffset;  // the finger's point in the panel's local space
  tv::Ref<tv::Transform> canvasRectTransform;  // the canvas; taken when created if not set
  tv::Ref<tv::Transform> panelRectTransform;   // the parent panel; taken when created if not set
  tv::EventList OnButtonDown;  // a scene event this component does not raise
  bool check = false;
  bool isDragging = false;

  void Awake() override;
  void OnPointerDown(tv::PointerEventData& e) override;
  void OnPointerUp(tv::PointerEventData& e) override;
  void OnBeginDrag(tv::PointerEventData&) override { isDragging = true; }
  void OnDrag(tv::PointerEventData& e) override;
  void OnEndDrag(tv::PointerEventData&) override { isDragging = false; }
};
