/*
 * Keeps a value from 0 to 1 and the handle's place on its track in step. Set clamps and snaps the
 * value, then places the handle through its anchors, so it follows when the track is resized.
 * Pointer input runs the other way: ValueAt turns a screen point into a value, using the grab
 * offset stored by the press.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace tv {

Vec2 ScreenToLocal(const Transform* t, Vec2 screen) {
  Vec3 w = Renderer::Instance().LogicalScreenToWorld(screen);
  Vec3 p = t ? t->InverseTransformPoint(w) : w;
  return {p.x, p.y};
}

namespace {

void SetAxisAnchors(Transform* t, int axis, float lo, float hi) {
  Vec2 mn = t->anchorMin(), mx = t->anchorMax();
  Vec2 nmn = mn, nmx = mx;
  (axis == 0 ? nmn.x : nmn.y) = lo;
  (axis == 0 ? nmx.x : nmx.y) = hi;
  if (!(nmn == mn) || !(nmx == mx)) t->SetAnchors(nmn, nmx);
}

float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// ---- Scrollbar ------------------------------------------------------------

void Scrollbar::Set(float v, bool notify) {
  v = Clamp01(v);
  // Snaps to the nearest of evenly spaced stops, both ends included: with 5 steps, 0.3 becomes
  // round(1.2) / 4 = 0.25.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  bool changed = v != value;
  value = v;
  UpdateVisuals();
  // Listeners run last, when value and handle already agree.
  if (changed && notify) onValueChanged.Invoke(EventArg(value));
}

void Scrollbar::UpdateVisuals() {
  Transform* h = handleRect.get();
  if (!h) return;
  float s = Clamp01(size);
  // The handle's low edge travels only over the part it doesn't cover: size 0.2 at value 0.5 spans
  // 0.4 to 0.6.
  float lo = value * (1 - s);
  if (Reversed()) lo = 1 - s - lo;
  int axis = Axis();
  SetAxisAnchors(h, axis, lo, lo + s);
  SetAxisAnchors(h, 1 - axis, 0, 1);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

float Scrollbar::ValueAt(Vec2 screen) const {
  Transform* h = handleRect.get();
  Transform* track = h ? h->parent() : nullptr;
  if (!track) return value;
  Rect r = track->rect();
  int axis = Axis();
  float len = axis == 0 ? r.width : r.height;
  float start = axis == 0 ? r.x : r.y;
  // Undoes the placement in UpdateVisuals: on a track of 0..100 with size 0.2 the travel is 80,
  // and a centre at 50 gives (50 - 10) / 80 = 0.5. A handle that fills the track has no travel, so
  // the value stays. Points beyond the track give results outside 0..1.
  float travel = len * (1 - Clamp01(size));
  if (travel <= 0) return value;
  float centre = AxisOf(ScreenToLocal(track, screen), axis) - rt_->grabOffset;
  float v = (centre - start - len * Clamp01(size) * 0.5f) / travel;
  return Reversed() ? 1 - v : v;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  rt_->pointerId = e.pointerId;
  rt_->grabOffset = 0;
  Transform* h = handleRect.get();
  if (h && h->parent() && h->ContainsWorldPoint(Renderer::Instance().LogicalScreenToWorld(e.position))) {
    Rect hr = h->rect();
    Vec3 centre = h->parent()->InverseTransformPoint(h->TransformPoint({hr.center().x, hr.center().y, 0}));
    // Remembers how far from the handle's centre it was grabbed, so the first drag doesn't make it
    // jump to centre on the pointer.
    rt_->grabOffset = AxisOf(ScreenToLocal(h->parent(), e.position), Axis()) - (Axis() == 0 ? centre.x : centre.y);
    return;  // grabbing the handle does not move it
  }
  SetValue(ValueAt(e.position));
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!IsInteractable() || e.pointerId != rt_->pointerId) return;
  SetValue(ValueAt(e.position));
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Scrollbar, tv::Selectable,
    TV_FIELDS(handleRect, direction, value, size, numberOfSteps, onValueChanged)
    TV_METHODS(SetValue));

