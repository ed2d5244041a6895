/*
 * Tracks the fingers that went down on the object and scales it from the two touches read in
 * Update. Pointer events fill and empty the finger set and switch zooming on and off, while Update
 * also remembers that a pinch took place, so that OnPointerUp can cancel the click.
 */
#include "levels/framework/ZoomObject.h"

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"

using tv::Vec2;
using tv::Vec3;

bool ReadField(const tv::Json& j, TypeZoom& out, tv::LoadContext& ctx) {
  static const char* names[] = {"All", "OnlyZoomIn", "OnlyZoomOut"};
  if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= 2) {
    out = static_cast<TypeZoom>(j.get<int>());
    return true;
  }
  if (j.is_string())
    for (int i = 0; i < 3; ++i)
      if (j.get<std::string>() == names[i]) { out = static_cast<TypeZoom>(i); return true; }
  ctx.Error("expected a zoom mode (All, OnlyZoomIn, OnlyZoomOut or 0..2)");
  return false;
}

void ZoomObject::EnterInObject(bool isEnter) { isEnterInObject_ = isZooming = isEnter; }

void ZoomObject::OnPointerDown(tv::PointerEventData& e) {
  // The first finger of a new touch clears the mark; a second one joining must not.
  if (fingers_->empty()) pinched_ = false;
  fingers_->insert(e.pointerId);
  EnterInObject(true);
}

void ZoomObject::OnPointerUp(tv::PointerEventData& e) {
  if (pinched_) e.eligibleForClick = false;  // the button on this object must not take it for a tap
  // erase returns 0 for a finger that was not recorded, so its lift can't end the zoom.
  if (fingers_->erase(e.pointerId) && fingers_->empty()) EnterInObject(false);
}

void ZoomObject::OnDisable() {
  fingers_->clear();
  EnterInObject(false);
}

void ZoomObject::Update() {
  // Set before the zoom checks, so a pinch cancels the click even while isCanZoom is false.
  if (isEnterInObject_ && tv::Input::touchCount >= 2) pinched_ = true;
  if (!isCanZoom || !isEnterInObject_ || tv::Input::touchCount != 2) return;
  const tv::Touch a = tv::Input::GetTouch(0), b = tv::Input::GetTouch(1);
  const float previous = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float current = Vec2::Distance(a.position, b.position);
  const float d = previous - current;  // > 0: the fingers move together
  if (typeZoom == TypeZoom::OnlyZoomOut && !(d > 0)) return;
  if (typeZoom == TypeZoom::OnlyZoomIn && !(d <= 0)) return;
  Vec3 s = transform()->localScale();
  // Fingers closing from 100 to 99.6 units give d = 0.4; with a factor of 0.5 a scale of 1 becomes
  // 0.8.
  s.x = tv::Clamp(s.x - d * scaleFactor, minScale, maxScale);
  s.y = tv::Clamp(s.y - d * scaleFactor, minScale, maxScale);
  if (s.z == 0) s.z = 1;
  transform()->SetLocalScale(s);
}

TOLVARY_COMPONENT(ZoomObject, void,
    TV_FIELDS(scaleFactor, minScale, maxScale, typeZoom)
    TV_METHODS(EnterInObject));
