/*
 * Tracks which fingers are down on a control and which are over it, and turns that into one of
 * four looks. The pointer handlers edit the two id sets in rt_ and call UpdateLook, which derives
 * the state afresh and repaints only when it differs from the one shown. ApplyColor and ApplyScale
 * remember both the original and what they wrote, so RestoreLook can undo the look on disable
 * without overwriting changes made elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CanvasGroup.h"

namespace tv {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableFor(this); }

bool Selectable::IsPressed() const {
  if (!isActiveAndEnabled()) return false;
  // The same finger must be in both sets: sliding off removes it from inside only, so sliding back
  // on while still down counts as pressed again.
  for (int id : rt_->down)
    if (rt_->inside.count(id)) return true;
  return false;
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (!rt_->inside.empty()) return State::Highlighted;
  return State::Normal;
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  UpdateLook();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  rt_->applied = false;
  UpdateLook();
}

void Selectable::OnDisable() {
  rt_->down.clear();
  rt_->inside.clear();
  RestoreLook();
}

// Polled because interactable, or an enclosing CanvasGroup, can change without any call reaching
// this control.
void Selectable::Update() { UpdateLook(); }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
  rt_->down.insert(e.pointerId);
  rt_->inside.insert(e.pointerId);
  UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  rt_->down.erase(e.pointerId);
  UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
  rt_->inside.insert(e.pointerId);
  UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData& e) {
  rt_->inside.erase(e.pointerId);
  UpdateLook();
}

void Selectable::UpdateLook() {
  State s = currentState();
  if (rt_->applied && rt_->shown == s) return;
  rt_->applied = true;
  rt_->shown = s;
  if (transition == Transition::ColorTint) {
    Color tint = normalColor;
    switch (s) {
      case State::Normal: tint = normalColor; break;
      case State::Highlighted: tint = highlightedColor; break;
      case State::Pressed: tint = pressedColor; break;
      case State::Disabled: tint = disabledColor; break;
    }
    ApplyColor(tint);
  }
  ApplyScale(s == State::Pressed);
}

void Selectable::ApplyColor(Color tint) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Runtime& r = *rt_;
  // A colour set by someone else since our last change is the new own colour.
  if (!r.hasBase || !(g->color == r.appliedColor)) {
    r.baseColor = g->color;
    r.hasBase = true;
  }
  // Multiplying from baseColor rather than the current colour keeps tints from piling up: a base
  // red of 0.5 pressed at 0.78 gives 0.39, and going back to Normal at 1 gives 0.5 again.
  Color c = r.baseColor;
  r.appliedColor = Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
  g->color = r.appliedColor;
}

void Selectable::ApplyScale(bool pressed) {
  Runtime& r = *rt_;
  Transform* t = transform();
  if (!t) return;
  // The scaled flag makes sure savedScale is taken once, before shrinking; a second capture would
  // store the shrunk scale as the original.
  if (pressed && !r.scaled && pressedScale != 1.f) {
    r.savedScale = t->localScale();
    r.appliedScale = r.savedScale * pressedScale;
    t->SetLocalScale(r.appliedScale);
    r.scaled = true;
  } else if (!pressed && r.scaled) {
    // Scaled by someone else meanwhile (a tween): theirs wins.
    if (t->localScale() == r.appliedScale) t->SetLocalScale(r.savedScale);
    r.scaled = false;
  }
}

void Selectable::RestoreLook() {
  Runtime& r = *rt_;
  if (Graphic* g = targetGraphic.get(); g && r.hasBase && g->color == r.appliedColor) g->color = r.baseColor;
  // Forgetting the base makes the next ApplyColor read the graphic's colour anew.
  r.hasBase = false;
  ApplyScale(false);
  r.applied = false;
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Selectable, void,
    TV_FIELDS(interactable, targetGraphic, transition, normalColor, highlightedColor, pressedColor,
        disabledColor, pressedScale)
    TV_METHODS(SetInteractable));
