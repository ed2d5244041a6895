/*
 * Holds a value and mirrors it in the anchors of the fill and the handle. Presses and drags become
 * a fraction of the track through NormalizedAt, then a value through SetNormalizedValue, and end
 * in Set, which clamps, stores, redraws and notifies. LateUpdate runs UpdateVisuals again, so
 * fields written directly also show up.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace tv {

namespace {

void SetAxisAnchors(Transform* t, int axis, float lo, float hi) {
  Vec2 mn = t->anchorMin(), mx = t->anchorMax();
  Vec2 nmn = mn, nmx = mx;
  (axis == 0 ? nmn.x : nmn.y) = lo;
  (axis == 0 ? nmx.x : nmx.y) = hi;
  // UpdateVisuals comes through here every LateUpdate, so the transform is touched only on a real
  // change.
  if (!(nmn == mn) || !(nmx == mx)) t->SetAnchors(nmn, nmx);
}

float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// ---- Slider ---------------------------------------------------------------

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
  // minValue may be the larger end; the clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value;
  value = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(EventArg(value));
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = Axis();
  if (Transform* f = fillRect.get()) {
    // At n = 0.25 the reversed fill spans 0.75..1, growing from the far end.
    if (Reversed()) SetAxisAnchors(f, axis, 1 - n, 1);
    else SetAxisAnchors(f, axis, 0, n);
    SetAxisAnchors(f, 1 - axis, 0, 1);
  }
  if (Transform* h = handleRect.get()) {
    float at = Reversed() ? 1 - n : n;
    SetAxisAnchors(h, axis, at, at);
    SetAxisAnchors(h, 1 - axis, 0, 1);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

Transform* Slider::Track() const {
  if (handleRect && handleRect->parent()) return handleRect->parent();
  if (fillRect && fillRect->parent()) return fillRect->parent();
  return transform();
}

float Slider::NormalizedAt(Vec2 screen) const {
  Transform* track = Track();
  Rect r = track->rect();
  int axis = Axis();
  float len = axis == 0 ? r.width : r.height;
  // A collapsed track has no length to divide by, so the current value stands.
  if (len <= 0) return normalizedValue();
  float n = (AxisOf(ScreenToLocal(track, screen), axis) - (axis == 0 ? r.x : r.y)) / len;
  return Clamp01(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  rt_->pointerId = e.pointerId;
  rt_->grabOffset = 0;
  Transform* h = handleRect.get();
  if (h && h->ContainsWorldPoint(Renderer::Instance().LogicalScreenToWorld(e.position))) {
    // A value of 0.5 pressed at 0.53 stores 0.03; a drag to 0.63 then gives 0.60, so the handle
    // does not jump under the finger.
    rt_->grabOffset = NormalizedAt(e.position) - normalizedValue();
    return;
  }
  SetNormalizedValue(NormalizedAt(e.position));
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable() || e.pointerId != rt_->pointerId) return;
  SetNormalizedValue(NormalizedAt(e.position) - rt_->grabOffset);
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Slider, tv::Selectable,
    TV_FIELDS(fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value, onValueChanged)
    TV_METHODS(SetValue, SetNormalizedValue));
