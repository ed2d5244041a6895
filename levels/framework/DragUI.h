// An object the finger moves, in one of nine ways (TypeDrag).
//
// DragUI takes its object's pointer events itself (finger down, begin drag, drag, end
// drag, drop): a template does not wire those to it. What a level does about a drag is
// wired to DragUI's own event lists, which pass the dragged object's transform:
//
//   {"type": "DragUI", "typeDrag": "ComeBackFirstPos",
//    "onEndDrag": [{"target": "@", "method": "EndDragWrong"}]}
//
// The object needs a raycast target (an Image, a Text) on itself or below to be touched.
//
//   All, ComeBackFirstPos   the object's pivot sits under the finger (on the canvas plane);
//                           ComeBackFirstPos returns to where the drag began (z 0) on release
//   X_axis / Y_axis         only x / only y follows the finger
//   Limit                   as All, kept inside the rectangle of limit_BotLeft..limit_TopRight, z 0
//                           (with keepOffset, the offset to the finger is kept as in All_delta)
//   All_delta               keeps the offset it had to the finger when the finger went down, z 0
//   Delay                   a touch shorter than kDelayBeforeFollow stays a click; then as All
//   All_delta_X, All_delta_Y keep their offset to the finger along x only (both slide sideways)
//
// An object that also has a ZoomObject does not move while two fingers pinch it.
//
// Only the finger that began a drag moves the object; other fingers on it are ignored
// until that drag ends. While the object is dragged its button is not interactable, so
// letting go is not a click.
//
// Drop targets: a DragUI that receives a drop of another dragged object runs onDropped
// with the dropped object's transform. For the drop to land on what is under the dragged
// object, the dragged one must let rays through while it moves (dropThrough).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace tv {
class Button;
class Graphic;
class Transform;
}  // namespace tv

enum class TypeDrag : int {
  All = 0,
  X_axis = 1,
  Y_axis = 2,
  Limit = 3,
  All_delta = 4,
  Delay = 5,
  ComeBackFirstPos = 6,
  All_delta_X = 7,
  All_delta_Y = 8,
};
const char* TypeDragName(TypeDrag t);
// Templates give the mode by name ("All_delta") or number.
bool ReadField(const tv::Json& j, TypeDrag& out, tv::LoadContext& ctx);

class DragUI : public tv::Component,
               public tv::IPointerDownHandler,
               public tv::IBeginDragHandler,
               public tv::IDragHandler,
               public tv::IEndDragHandler,
               public tv::IDropHandler {
 public:
  // Drag time under which a Delay object stays where it is (and its button still clicks).
  static constexpr float kDelayBeforeFollow = 0.1f;

  // ---- Scene values ----
  TypeDrag typeDrag = TypeDrag::All;
  // The canvas rect whose plane the object moves on; the "MainCanvas" object when not set.
  tv::Ref<tv::Transform> parentCanvasOfImageToMove;
  // A button on the same object; found there before the first frame when not set.
  tv::Ref<tv::Button> button;
  // Corners of the Limit rectangle (world positions are read while dragging).
  tv::Ref<tv::Transform> limit_TopRight;
  tv::Ref<tv::Transform> limit_BotLeft;
  // While dragged, the object's graphic lets rays through so a drop reaches what is below.
  bool dropThrough = false;
  // Limit only: the object keeps the offset it had to the finger when the finger went down
  // (as All_delta) instead of putting its pivot under the finger; its pivot stays in the limits.
  bool keepOffset = false;

  // ---- State ----
  bool isCanActive = true;  // dragging enabled
  bool isDraging = false;   // from the first drag frame to the end of the drag

  // ---- Events (argument: this object's transform) ----
  tv::EventList onBeginDrag;  // a drag of this object began (while dragging is enabled)
  tv::EventList onDrag;       // every frame the finger moves it
  tv::EventList onEndDrag;    // released, before a ComeBackFirstPos object goes back
  tv::EventList onDropped;    // another dragged object was dropped on this one (its transform)

  // Freezes for good: dragging as given, and the graphic stops taking touches whatever the value.
  void SetActiveDrag(bool isActive);
  // Freezes or unfreezes: dragging and the graphic's touches both follow isActive.
  void SetActiveDragNew(bool isActive);
  // Moves `t` the least so that its rect lies inside `area`'s (both taken axis-aligned, in world
  // space); a rect larger than the area is centred on it.
  static void KeepInside(tv::Transform* t, const tv::Transform* area);

  // The steps of a drag, at the current finger (the event's finger, else the primary pointer).
  void OnBeginDrag();
  void OnDrag();
  void EndDrag();
  // Finger down: remembers the offset from the finger to the object (the delta modes keep it).
  void OnDrop();

  // Last finger point in the canvas rect's local space; world x, y where the drag began; the
  // remembered offset; the Delay mode's drag time.
  tv::Vec2 pos() const { return pos_; }
  tv::Vec2 posStart() const { return posStart_; }
  tv::Vec3 dir() const { return dir_; }
  float timer() const { return timer_; }
  // The canvas rect in use (null when there is none).
  tv::Transform* canvas();

  // ---- Engine ----
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(tv::PointerEventData& e) override;
  void OnBeginDrag(tv::PointerEventData& e) override;
  void OnDrag(tv::PointerEventData& e) override;
  void OnEndDrag(tv::PointerEventData& e) override;
  // Something was dropped on this object.
  void OnDrop(tv::PointerEventData& e) override;

 private:
  void BeginAt(tv::Vec2 screen);
  void DragAt(tv::Vec2 screen);
  void EndNow();
  void RecordOffset(tv::Vec2 screen);
  // The finger point on the canvas plane, in world space (also sets pos_).
  tv::Vec3 CanvasPoint(tv::Transform* canvas, tv::Vec2 screen);
  static tv::Vec2 FingerScreen();
  void FindButton();
  // Blocks the button while dragging; unblocking only undoes what this component did.
  void BlockButton(bool blocked);
  void SuspendRays(bool suspended);
  tv::Graphic* OwnGraphic() const;

  tv::Vec2 pos_;
  tv::Vec2 posStart_;
  tv::Vec3 dir_;
  float timer_ = 0;
  int dragPointer_ = -1;  // the finger that is dragging, -1 for none
  bool buttonBlocked_ = false;
  bool raysSuspended_ = false;
  bool limitWarned_ = false;
};
