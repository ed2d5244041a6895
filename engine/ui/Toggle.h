// An on/off control. A click flips isOn; the graphic is shown while on; every change
// runs onValueChanged with the new value (a bool). Toggles that share a ToggleGroup
// are exclusive: turning one on turns the others off, and unless the group allows
// switching off, the one that is on stays on when clicked.
//
// isOn may also be assigned directly; the change (group, graphic, onValueChanged)
// then takes effect at the toggle's next Update.
#pragma once
#include <vector>

#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace tv {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn = false;
  Ref<Graphic> graphic;  // shown while on
  Ref<ToggleGroup> group;
  EventList onValueChanged;

  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void Start() override { ShowGraphic(); }
  void Update() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();
  RuntimeOnly<bool> shown_;  // the value last applied
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // The active toggles of this group, in scene order.
  std::vector<Toggle*> Toggles() const;
  std::vector<Toggle*> ActiveToggles() const;  // those that are on
  bool AnyTogglesOn() const;
  // Turns every toggle off (even when switching off is not allowed), with notification.
  void SetAllTogglesOff();
  // Turns the others off.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);

  // Without allowSwitchOff one toggle is on from the start; never more than one.
  void Start() override;
};

}  // namespace tv
