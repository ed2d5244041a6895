#include "levels/framework/DragPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

using tv::Vec2;
using tv::Vec3;

void DragPanel::Awake() {
  if (!canvasRectTransform) {
    if (tv::Canvas* c = tv::Canvas::Of(this)) {
      canvasRectTransform = c->transform();
    } else {
      // No canvas component: the topmost rectangle above us stands for it.
      tv::Transform* top = nullptr;
      for (tv::Transform* t = transform(); t; t = t->parent())
        if (t->isRect()) top = t;
      canvasRectTransform = top;
    }
  }
  if (!panelRectTransform) panelRectTransform = transform()->parent();
}

void DragPanel::OnPointerDown(tv::PointerEventData& e) {
  tv::Transform* panel = panelRectTransform.get();
  if (!panel) return;
  if (!gameObject()->CompareTag(kNoFrontTag)) panel->SetAsLastSibling();
  tv::Log::Info("draggggggggggg");
  pointerOffset = panel->InverseTransformPoint(tv::Camera::ScreenToWorldPoint(e.position)).xy();
}

void DragPanel::OnPointerUp(tv::PointerEventData&) {
  if (!isDragging) tv::Log::Info("OnPointerUp isDragging == false");
}

void DragPanel::OnDrag(tv::PointerEventData& e) {
  tv::Transform* panel = panelRectTransform.get();
  tv::Transform* canvas = canvasRectTransform.get();
  if (!panel || !canvas) return;
  Vec3 finger = tv::Camera::ScreenToWorldPoint(e.position);
  // Keep the finger on the canvas: clamp in the canvas' own space (its world corners there).
  Vec3 local = canvas->InverseTransformPoint(finger);
  tv::Rect r = canvas->rect();
  local.x = tv::Clamp(local.x, r.x, r.x + r.width);
  local.y = tv::Clamp(local.y, r.y, r.y + r.height);
  local.z = 0;
  Vec3 target = canvas->TransformPoint(local);
  // Place the panel so that its point under the finger (pointerOffset) is at the target.
  Vec3 grabbed = panel->TransformPoint({pointerOffset.x, pointerOffset.y, 0});
  Vec3 p = panel->position() + (target - grabbed);
  panel->SetPosition({p.x, p.y, panel->position().z});
}

TOLVARY_COMPONENT(DragPanel, void, TV_FIELDS(canvasRectTransform, panelRectTransform, OnButtonDown));
