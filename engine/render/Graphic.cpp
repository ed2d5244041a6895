/*
 * Gives drawables their default hit test and works out the group settings they inherit. The alpha,
 * interactable and raycast queries share one walk from the component's own object up through its
 * parents, combining the enabled groups met on the way.
 */
#include "engine/render/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CanvasGroup.h"

namespace tv {

bool Graphic::HitTest(Vec3 worldPoint) const {
  Transform* t = transform();
  return t && t->isRect() && t->ContainsWorldPoint(worldPoint);
}

float Graphic::InheritedAlpha() const { return CanvasGroup::AlphaFor(this); }

namespace {
// The walk ends when fn returns false. A group with ignoreParentGroups still counts itself, then
// hides everything above it.
template <class F> void ForGroups(const Component* c, F&& fn) {
  for (Transform* t = c ? c->transform() : nullptr; t; t = t->parent()) {
    for (auto& comp : t->gameObject()->components())
      if (auto* g = dynamic_cast<CanvasGroup*>(comp.get()); g && g->enabled()) {
        if (!fn(g)) return;
        if (g->ignoreParentGroups) return;
      }
  }
}
}  // namespace

float CanvasGroup::AlphaFor(const Component* c) {
  float a = 1;
  // Alphas multiply: a 0.5 group inside another 0.5 group gives 0.25.
  ForGroups(c, [&](CanvasGroup* g) { a *= g->alpha; return true; });
  return a;
}

bool CanvasGroup::InteractableFor(const Component* c) {
  bool r = true;
  ForGroups(c, [&](CanvasGroup* g) { if (!g->interactable) r = false; return r; });
  return r;
}

bool CanvasGroup::BlocksRaycastsFor(const Component* c) {
  bool r = true;
  ForGroups(c, [&](CanvasGroup* g) { if (!g->blocksRaycasts) r = false; return r; });
  return r;
}

}  // namespace tv

TOLVARY_COMPONENT(tv::CanvasGroup, void, TV_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups));

TOLVARY_COMPONENT(tv::Graphic, void, TV_FIELDS(color, raycastTarget, sortingOrder));
