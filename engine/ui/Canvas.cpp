/*
 * Fits a root canvas's transform to the camera view and finds canvases by walking the object tree.
 * PrepareRoot runs again every late update, so it derives size, scale and position afresh from the
 * screen and camera and writes only what differs. Canvases nested in another are skipped by those
 * calls, as isRootCanvas guards each one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace tv {

namespace {
// The tolerance is absolute up to 1 and relative above it: 0.000001 for a pivot of 0.5, about
// 0.0019 for a height of 1920.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(1.f, std::fabs(b)); }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
}  // namespace

bool Canvas::isRootCanvas() const {
  Transform* t = transform();
  // A disabled canvas above still counts, since only the component's presence is checked.
  for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return t != nullptr;
}

void Canvas::PrepareRoot() {
  Transform* t = transform();
  if (!t) return;
  const Renderer& r = Renderer::Instance();
  if (!t->isRect()) t->SetIsRect(true);
  if (!Near(t->anchorMin(), {0.5f, 0.5f}) || !Near(t->anchorMax(), {0.5f, 0.5f}))
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (!Near(t->pivot(), {0.5f, 0.5f})) t->SetPivot({0.5f, 0.5f});
  // The reference resolution grown to the screen's shape (a taller phone: taller canvas).
  const Vec2 size{referenceResolution.x * Screen::width / static_cast<float>(Screen::kDesignWidth),
                  referenceResolution.y * Screen::height / static_cast<float>(Screen::kDesignHeight)};
  if (!Near(t->sizeDelta(), size)) t->SetSizeDelta(size);
  if (!Near(t->localEulerAngles().z, 0) || !Near(t->localEulerAngles().x, 0) || !Near(t->localEulerAngles().y, 0))
    t->SetLocalEulerAngles({0, 0, 0});
  // World units per canvas unit: the canvas height spans the camera's view.
  float k = 2.f * r.CameraSize() / std::max(size.y, 1.f);
  Vec3 parentScale = t->parent() ? t->parent()->lossyScale() : Vec3{1, 1, 1};
  auto safe = [](float v) { return std::fabs(v) > 1e-8f ? v : 1.f; };
  // The parent's world scale is divided out, a zero scale counting as 1. With a camera size of 5
  // and a height of 1920, k is 10 / 1920 = 1/192; under a parent scaled by 2 the local scale
  // becomes 1/384.
  Vec3 scale{k / safe(parentScale.x), k / safe(parentScale.y), k / safe(parentScale.z)};
  Vec3 ls = t->localScale();
  if (!Near(ls.x, scale.x) || !Near(ls.y, scale.y) || !Near(ls.z, scale.z)) t->SetLocalScale(scale);
  Vec3 want{r.CameraCenter().x, r.CameraCenter().y, t->position().z};
  Vec3 pos = t->position();
  if (!Near(pos.x, want.x) || !Near(pos.y, want.y)) t->SetPosition(want);
}

Canvas* Canvas::Main() {
  Canvas* first = nullptr;
  for (GameObject* root : World::Get().roots()) {
    Canvas* found = nullptr;
    root->ForEachInTree([&](GameObject* g) {
      if (found) return;
      if (auto* c = g->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas()) {
        if (g->name() == "MainCanvas") found = c;
        else if (!first) first = c;
      }
    }, false);
    if (found) return found;
  }
  // Reached only after every root was searched, so a MainCanvas under a later root still wins.
  return first;
}

Canvas* Canvas::Of(const Component* c) {
  for (Transform* t = c ? c->transform() : nullptr; t; t = t->parent())
    if (auto* cv = t->gameObject()->GetComponent<Canvas>()) return cv;
  return nullptr;
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Canvas, tv::SortingGroup, TV_FIELDS(referenceResolution));
