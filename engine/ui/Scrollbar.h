// A scrollbar: a handle of `size` (0..1 of the track) sliding along its parent (the sliding
// area) to show `value` 0..1. Dragging the handle, or pressing the track, sets the value;
// numberOfSteps > 1 snaps it to that many positions. onValueChanged gets the value (float).
// The handle's anchors are set from value and size; its own size delta and position are
// left as authored (usually zero, or a small inset).
#pragma once
#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace tv {

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<Transform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  float value = 0;
  float size = 0.2f;
  int numberOfSteps = 0;
  EventList onValueChanged;

  Scrollbar() { pressedScale = 1; }

  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void UpdateVisuals();

  // The value for a screen point, as a press or drag there would set it.
  float ValueAt(Vec2 screen) const;

  void OnEnable() override;
  void LateUpdate() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  int Axis() const { return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom; }
  struct Runtime {
    float grabOffset = 0;  // pointer minus handle centre along the axis, in the track's units
    int pointerId = -1;
  };
  RuntimeOnly<Runtime> rt_;
};

// Local point of a screen position in t's space (shared by the sliding controls).
Vec2 ScreenToLocal(const Transform* t, Vec2 screen);

}  // namespace tv
