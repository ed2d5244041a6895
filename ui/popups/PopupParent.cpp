/*
 * Finds the parent transform for popups: the registered one first, then a fallback made earlier,
 * then a new one under the main canvas. Registering a parent leaves the fallback in place for
 * later use.
 */
#include "ui/popups/PopupParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace {
tv::Ref<tv::Transform>& Registered() {
  static tv::Ref<tv::Transform> parent;
  return parent;
}
tv::Ref<tv::Transform>& Made() {
  static tv::Ref<tv::Transform> parent;
  return parent;
}
}  // namespace

void SetPopupParent(tv::Transform* parent) { Registered().Reset(parent); }

tv::Transform* PopupParent() {
  if (tv::Transform* t = Registered().get()) return t;
  tv::Transform* made = Made().get();
  // A fallback already being destroyed is passed over, so no new popup is attached to a dying
  // object.
  if (made && !made->gameObject()->IsDestroying()) return made;
  tv::Canvas* canvas = tv::Canvas::Main();
  if (!canvas) return nullptr;
  tv::GameObject* g = tv::GameObject::Create("PopupParent", canvas->transform(), true);
  tv::Transform* t = g->transform();
  // Anchors at opposite corners with a zero size delta make the rect follow the canvas size.
  t->SetAnchors({0, 0}, {1, 1});
  t->SetSizeDelta({0, 0});
  t->SetAnchoredPosition({0, 0});
  t->SetAsLastSibling();
  Made().Reset(t);
  return t;
}
