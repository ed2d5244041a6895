#pragma once
#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"

namespace tv {

// A slider: a value between minValue and maxValue shown by a fill (anchored from the start
// to the value) and a handle (anchored at the value) inside their parents. Pressing the
// track moves the handle there; dragging moves it with the finger (a press on the handle
// itself keeps the grab point). wholeNumbers rounds the value.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<Transform> fillRect;
  Ref<Transform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  EventList onValueChanged;

  Slider() { pressedScale = 1; }

  float normalizedValue() const;
  void SetNormalizedValue(float n) { Set(minValue + (maxValue - minValue) * n, true); }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void UpdateVisuals();
  // The normalised value a pointer at this screen point means (without grab offset).
  float NormalizedAt(Vec2 screen) const;

  void OnEnable() override;
  void LateUpdate() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  Transform* Track() const;
  int Axis() const { return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom; }
  struct Runtime {
    float grabOffset = 0;  // normalised
    int pointerId = -1;
  };
  RuntimeOnly<Runtime> rt_;
};

}  // namespace tv
