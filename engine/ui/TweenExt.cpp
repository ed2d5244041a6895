/*
 * Binds tweens to colour, alpha and fill by handing over a getter and a setter that work on the
 * component itself. The Do functions start a tween directly and return an empty TweenRef for a
 * null target; the static initializer at the end registers similar accessors by name, each looking
 * up its component on a GameObject and returning false when there is none.
 */
#include "engine/ui/TweenExt.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace tv {

TweenRef DoFade(Graphic* g, float endAlpha, float duration) {
  if (!g) return {};
  // Only a is written, so red, green and blue can change meanwhile without being overwritten.
  return Tweens::To(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
}

TweenRef DoFade(CanvasGroup* g, float endAlpha, float duration) {
  if (!g) return {};
  return Tweens::To(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
}

TweenRef DoColor(Graphic* g, Color end, float duration) {
  if (!g) return {};
  return Tweens::To(g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

TweenRef DoFillAmount(Image* image, float end, float duration) {
  if (!image) return {};
  return Tweens::To(image, [image] { return image->fillAmount; },
                    [image](float f) { image->fillAmount = std::clamp(f, 0.f, 1.f); }, end, duration);
}

namespace {
// Initialising this constant runs the registrations during static initialisation; the 0 itself
// carries nothing.
const int kRegistered = [] {
  TweenAccess::RegisterFloat("alpha", [](GameObject* go, FloatAccess& out) {
    if (auto* cg = go->GetComponent<CanvasGroup>()) {
      out = {cg, [cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }};
      return true;
    }
    if (auto* g = go->GetComponent<Graphic>()) {
      out = {g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }};
      return true;
    }
    return false;
  });
  TweenAccess::RegisterColor("color", [](GameObject* go, ColorAccess& out) {
    if (auto* g = go->GetComponent<Graphic>()) {
      out = {g, [g] { return g->color; }, [g](Color c) { g->color = c; }};
      return true;
    }
    return false;
  });
  TweenAccess::RegisterFloat("fill", [](GameObject* go, FloatAccess& out) {
    if (auto* im = go->GetComponent<Image>()) {
      // Clamped on write, so a tween value of 1.1 is stored as 1.
      out = {im, [im] { return im->fillAmount; }, [im](float f) { im->fillAmount = std::clamp(f, 0.f, 1.f); }};
      return true;
    }
    return false;
  });
  return 0;
}();
}  // namespace

}  // namespace tv
