// The pointer event system: every finger is its own pointer with its own stream of
// events, so two fingers can press two buttons at once.
//
// Each frame (PreUpdate, after Input) every touch is raycast against the user
// interface: Graphics with raycastTarget on rect transforms of active objects, topmost
// first (the reverse of the drawing order), skipping those under a CanvasGroup that
// does not block raycasts, and those clipped away by a RectClipper or rejected by an
// IRaycastFilter above them. The hit object receives the events; an event goes to the
// nearest object at or above it that has an enabled component handling it, and to
// every such component on that object.
//
//   finger down   enter (the hit and its ancestors), pointer down, (potential drag)
//   finger moves  exit/enter as the hit changes; after dragThreshold screen units the
//                 drag begins (begin drag), then drag on every frame the finger moves
//   finger up     pointer up on the pressed object; click when the object under the
//                 finger handles clicks and is the pressed one; otherwise drop on the
//                 object under the finger if a drag was going; end drag; exit
//
// When a drag begins on another object than the pressed one (a button inside a
// dragged panel), the press is called off: pointer up goes to the button and no
// click follows. When the pressed object is the dragged one, it still gets its click
// if the finger is lifted over it; draggable objects with a button switch the button
// off while dragging.
//
// Selection: a finger going down on a control that can be selected (a Button, a Toggle:
// anything with an ISelectHandler at or above the hit) selects it, and it stays selected
// after the finger lifts; a press anywhere else clears the selection. Code that reads taps
// on the whole screen asks currentSelectedGameObject() so a tap on a control is not
// also taken as a tap on the game.
//
// Separately, the primary pointer drives the world-object mouse handlers
// (IMouseHandlers) through a world picker: down, drag each frame it is held, up, and
// up-as-button when released over the object that got the down.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace tv {

class Graphic;

struct PointerEventData {
  int pointerId = -1;
  Vec2 position;       // screen units
  Vec2 delta;          // this frame
  Vec2 pressPosition;  // where the finger went down
  Vec3 worldPosition;  // the hit point in world space
  Ref<GameObject> pointerCurrentRaycast;  // the topmost object under the finger
  Ref<GameObject> pointerPress;           // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;        // the object hit at the press
  Ref<GameObject> pointerDrag;            // the object that takes the drag
  Ref<GameObject> pointerEnter;           // the object the finger is over
  std::vector<Ref<GameObject>> hovered;   // pointerEnter and its ancestors that got enter
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last press
  bool used = false;
  void Use() { used = true; }
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
// A control that can be the selected one (told when it gains and loses the selection).
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

// World objects (with a collider) pressed by the primary pointer. Override what you need.
struct IMouseHandlers {
  virtual ~IMouseHandlers() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

// A component that can refuse hits on the Graphics at or below its object (masks).
struct IRaycastFilter {
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec3 worldPoint) const = 0;
};

struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Vec3 worldPosition;
};

// Calls handlers on components. Execute: the components of `target` that implement H and
// are active and enabled. GetEventHandler: the nearest object at or above `target` having
// one. ExecuteHierarchy: Execute on that object; returns it (or null).
namespace ExecuteEvents {
template <class H> bool CanHandle(GameObject* g) {
  if (!g) return false;
  for (auto& c : g->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}
template <class H> GameObject* GetEventHandler(GameObject* target) {
  for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}
template <class H, class F> bool Execute(GameObject* target, F&& call) {
  if (!target) return false;
  Ref<GameObject> keep(target);
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (auto& r : handlers)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
  return !handlers.empty();
}
template <class H, class F> GameObject* ExecuteHierarchy(GameObject* target, F&& call) {
  GameObject* g = GetEventHandler<H>(target);
  if (g) Execute<H>(g, call);
  return g;
}
}  // namespace ExecuteEvents

class EventSystem final : public System {
 public:
  static EventSystem& Get();
  // Adds Input and the EventSystem to the World (idempotent).
  static void Install();

  // Screen units a finger must travel from its press before a drag begins.
  static inline float dragThreshold = 10.f;
  // Presses on the same object within this many real seconds count up clickCount.
  static inline float multiClickTime = 0.3f;
  // While false, no pointer events are sent (fingers down are dropped).
  static inline bool sendPointerEvents = true;

  // Every raycast target under a screen point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vec2 screen);
  // True when the finger (or, for -1, the primary pointer / the mouse) is over a raycast target.
  static bool IsPointerOverGameObject(int pointerId = -1);
  // The data of a finger that is down, or null.
  static const PointerEventData* GetPointerData(int pointerId);
  // The event being delivered right now (inside a handler), or null.
  static PointerEventData* currentEvent();
  // The selected control (null when none, or when it was destroyed).
  static GameObject* currentSelectedGameObject();
  // Selects `g` (null clears), telling the old and the new selection.
  static void SetSelectedGameObject(GameObject* g);

  // Picks the world object under a world point for the mouse handlers. The default (and
  // what null restores) is the 2D physics overlap: the collider under the point.
  using WorldPicker = std::function<GameObject*(Vec3 worldPoint)>;
  static void SetWorldPicker(WorldPicker picker);

  // Told when a finger goes down on a raycast target that nothing answers: no pointer-down,
  // click or drag handler at or above the hit. The game gives such a touch a reaction of its
  // own; null (the default) lets it pass unanswered.
  using UntakenPress = std::function<void(GameObject* hit, const PointerEventData& e)>;
  static void SetUntakenPressHandler(UntakenPress handler);

  // System
  void PreUpdate() override;
  void Reset() override;
  int Order() const override { return -900; }

 private:
  EventSystem() = default;
  void ProcessTouch(const Touch& touch);
  void Press(PointerEventData& e, GameObject* over);
  void Release(PointerEventData& e, GameObject* over, bool canceled);
  void Drag(PointerEventData& e);
  void ExitAndEnter(PointerEventData& e, GameObject* newEnter);
  void ProcessMouseHandlers();

  struct LastPress { Ref<GameObject> target; double time = 0; int count = 0; };
  std::map<int, PointerEventData> pointers_;
  std::map<int, LastPress> lastPress_;  // per finger id, for clickCount
  uint32_t resets_ = 0;
  Ref<GameObject> mouseDownTarget_;
  Ref<GameObject> selected_;
  WorldPicker picker_;
  UntakenPress untaken_;
};

}  // namespace tv
