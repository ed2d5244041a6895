/*
 * Flips a row's children left to right for Persian and puts them back otherwise. Without a grid,
 * the first Apply records the placement of each rect child, and later passes compute from that
 * record, so repeated language events never flip an already flipped layout. Start applies once,
 * then listens for language changes until OnDestroy.
 */
#include "ui/RtlMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "localization/Localization.h"

void RtlMirror::Start() {
  Apply();
  if (!rt_->listening) {
    rt_->onChangeLanguage = EventHandler(std::function<void()>([this] { Apply(); }));
    Events::RegisterListener(EventID::CHANGE_LANGUAGE, rt_->onChangeLanguage);
    rt_->listening = true;
  }
}

void RtlMirror::OnDestroy() {
  if (rt_->listening) Events::RemoveListener(EventID::CHANGE_LANGUAGE, rt_->onChangeLanguage);
  rt_->listening = false;
}

void RtlMirror::Apply() {
  Runtime& r = *rt_;
  const bool rtl = Localization::IsPersian();
  // A grid lays its own cells out: it only needs to know where a row starts.
  if (auto* grid = GetComponent<tv::GridLayout>()) {
    grid->rightToLeft = rtl;
    grid->Rebuild();
    r.mirrored = rtl;
    return;
  }
  // Taken once, before anything moves, so the children must still have their English layout here.
  // Children added later are not in the record and are left alone.
  if (!r.recorded) {
    for (tv::Transform* c : transform()->children()) {
      if (!c || !c->isRect()) continue;
      Placement p{tv::Ref<tv::Transform>(c), c->anchorMin(), c->anchorMax(), c->pivot(), c->anchoredPosition()};
      if (auto* img = c->gameObject()->GetComponent<tv::Image>();
          img && img->type == tv::Image::Type::Filled && img->fillMethod == tv::Image::Method::Horizontal)
        p.fillOrigin = img->fillOrigin;
      r.english.push_back(p);
    }
    r.recorded = true;
  }
  for (const Placement& p : r.english) {
    tv::Transform* c = p.child.get();
    if (!c) continue;
    if (rtl) {
      // The old right edge becomes the new left one, which keeps min at or below max: anchors 0 to
      // 0.25 become 0.75 to 1, and x 30 with pivot 0 becomes -30 with pivot 1.
      c->SetAnchors({1.f - p.anchorMax.x, p.anchorMin.y}, {1.f - p.anchorMin.x, p.anchorMax.y});
      c->SetPivot({1.f - p.pivot.x, p.pivot.y});
      c->SetAnchoredPosition({-p.position.x, p.position.y});
      if (p.fillOrigin >= 0)
        if (auto* img = c->gameObject()->GetComponent<tv::Image>()) img->fillOrigin = 1 - p.fillOrigin;  // left <-> right
    } else {
      c->SetAnchors(p.anchorMin, p.anchorMax);
      c->SetPivot(p.pivot);
      c->SetAnchoredPosition(p.position);
      if (p.fillOrigin >= 0)
        if (auto* img = c->gameObject()->GetComponent<tv::Image>()) img->fillOrigin = p.fillOrigin;
    }
  }
  r.mirrored = rtl;
}

TOLVARY_COMPONENT(RtlMirror, void, );
