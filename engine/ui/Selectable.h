// The base of the controls a finger presses (Button, Toggle): interactable, the
// Normal / Highlighted / Pressed / Disabled states and the look of each.
//
// The look: the target Graphic's own colour multiplied by the state's colour (the
// Normal colour is white, so a control at rest shows its own colour), and while
// pressed the control's scale times pressedScale. The control is pressed while a
// finger that went down on it is still over it. interactable=false, or an enclosing
// CanvasGroup with interactable=false, makes it Disabled and deaf to clicks.
// A finger going down on an interactable control selects it (EventSystem).
#pragma once
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"

namespace tv {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Ref<Graphic> targetGraphic;  // taken from this object when not set
  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 1};
  float pressedScale = 0.95f;  // 1 = no scaling

  // interactable, and every enclosing CanvasGroup lets it interact.
  bool IsInteractable() const;
  bool IsPressed() const;
  State currentState() const;
  void SetInteractable(bool value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  // Shows the look of the current state (when it changed).
  void UpdateLook();

 private:
  void ApplyColor(Color tint);
  void ApplyScale(bool pressed);
  void RestoreLook();

  struct Runtime {
    std::set<int> down, inside;  // finger ids
    bool applied = false;
    State shown = State::Normal;
    bool hasBase = false;
    Color baseColor, appliedColor;
    bool scaled = false;
    Vec3 savedScale, appliedScale;
  };
  RuntimeOnly<Runtime> rt_;
};

}  // namespace tv
