/*
 * Applies on/off changes and keeps grouped toggles exclusive. isOn is what was asked for and
 * shown_ what was last applied; Set brings them together, consulting the group, showing the
 * graphic and then notifying. Group and toggle call each other: Set(true) runs NotifyToggleOn,
 * which calls Set(false) on the others.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace tv {
// A namespace-scope const is private to its source file by default; this declaration gives it
// external linkage.
extern const int kLinkToggle;
const int kLinkToggle = 1;
}  // namespace tv

namespace tv {

void Toggle::SetGroup(ToggleGroup* g) {
  group = g;
  if (g && isOn && isActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  *shown_ = isOn;
  ShowGraphic();
}

void Toggle::Update() {
  Selectable::Update();
  if (isOn != *shown_) Set(isOn, true);
}

void Toggle::Set(bool value, bool notify) {
  // Taken from shown_, not isOn, so a value assigned directly still counts as a change when Update
  // gets here.
  bool before = *shown_;
  isOn = value;
  ToggleGroup* g = group.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn is already true here, so the others find a toggle on and may switch off.
    if (isOn) g->NotifyToggleOn(this, notify);
    else if (!g->allowSwitchOff && !g->AnyTogglesOn()) isOn = true;  // the last one on stays on
  }
  *shown_ = isOn;
  ShowGraphic();
  if (notify && isOn != before) onValueChanged.Invoke(EventArg(isOn));
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : GameObject::FindObjectsOfType<Toggle>())
    if (t->group.get() == this) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff() {
  bool old = allowSwitchOff;
  // Without this, Set would turn the last toggle straight back on.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, true);
  allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (Toggle* t : Toggles())
    if (t != toggle && (t->isOn || *t->shown_)) t->Set(false, notify);
}

void ToggleGroup::Start() {
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    // The first in order stays on, which is what lets Set turn the rest off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, true);
  } else if (on.empty() && !allowSwitchOff) {
    std::vector<Toggle*> all = Toggles();
    if (!all.empty()) all[0]->Set(true, true);
  }
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Toggle, tv::Selectable,
    TV_FIELDS(isOn, graphic, group, onValueChanged)
    TV_METHODS(SetIsOn, SetIsOnWithoutNotify));

TOLVARY_COMPONENT(tv::ToggleGroup, void, TV_FIELDS(allowSwitchOff) TV_METHODS(SetAllTogglesOff));
