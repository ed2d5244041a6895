#include "ui/RtlMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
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
  if (!r.recorded) {
    for (tv::Transform* c : transform()->children())
      if (c && c->isRect()) r.english.push_back({tv::Ref<tv::Transform>(c), c->anchorMin(), c->anchorMax(), c->pivot(), c->anchoredPosition()});
    r.recorded = true;
  }
  const bool rtl = Localization::IsPersian();
  for (const Placement& p : r.english) {
    tv::Transform* c = p.child.get();
    if (!c) continue;
    if (rtl) {
      c->SetAnchors({1.f - p.anchorMax.x, p.anchorMin.y}, {1.f - p.anchorMin.x, p.anchorMax.y});
      c->SetPivot({1.f - p.pivot.x, p.pivot.y});
      c->SetAnchoredPosition({-p.position.x, p.position.y});
    } else {
      c->SetAnchors(p.anchorMin, p.anchorMax);
      c->SetPivot(p.pivot);
      c->SetAnchoredPosition(p.position);
    }
  }
  r.mirrored = rtl;
}

TOLVARY_COMPONENT(RtlMirror, void, );
