/*
 * Moves an object with the finger that took it and tells listeners about the start, the moves and
 * the end. Pointer events and the parameterless scene methods both lead into RecordOffset,
 * BeginAt, DragAt and EndNow. The press has to come first, because it stores the offset that some
 * modes add to the finger. A drag may switch off the object's button and ray target; flags
 * remember this, so that EndNow or OnDisable gives back only what the drag took. isCanActive gates
 * movement and callbacks, and dragPointer_ ties pointer events to one finger.
 */
#include "levels/framework/DragUI.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "levels/framework/ZoomObject.h"

using tv::Vec2;
using tv::Vec3;

namespace {

// The index is the enum value, so the order here must match TypeDrag.
constexpr const char* kTypeDragNames[] = {"All",   "X_axis",           "Y_axis",      "Limit",      "All_delta",
                                          "Delay", "ComeBackFirstPos", "All_delta_X", "All_delta_Y"};
constexpr int kTypeDragCount = sizeof(kTypeDragNames) / sizeof(kTypeDragNames[0]);

// The loop walks b, so a shorter a fails inside it and a longer one fails at the final size test:
// "limit" matches Limit, "limits" does not.
bool SameName(const std::string& a, const char* b) {
  size_t n = 0;
  for (; b[n]; ++n)
    if (n >= a.size() || std::tolower(static_cast<unsigned char>(a[n])) != std::tolower(static_cast<unsigned char>(b[n])))
      return false;
  return n == a.size();
}

}  // namespace

const char* TypeDragName(TypeDrag t) {
  int i = static_cast<int>(t);
  return i >= 0 && i < kTypeDragCount ? kTypeDragNames[i] : "?";
}

// Takes a number or a name in any letter case: 3 and "limit" both give Limit. Anything else, a
// number out of range included, reports an error and leaves out as it was.
bool ReadField(const tv::Json& j, TypeDrag& out, tv::LoadContext& ctx) {
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v >= 0 && v < kTypeDragCount) { out = static_cast<TypeDrag>(v); return true; }
  } else if (j.is_string()) {
    const std::string s = j.get<std::string>();
    for (int i = 0; i < kTypeDragCount; ++i)
      if (SameName(s, kTypeDragNames[i])) { out = static_cast<TypeDrag>(i); return true; }
  }
  ctx.Error("expected a drag mode (All, X_axis, Y_axis, Limit, All_delta, Delay, ComeBackFirstPos, "
            "All_delta_X, All_delta_Y or 0..8)");
  return false;
}

// ---- Set-up ----------------------------------------------------------------

void DragUI::Start() {
  canvas();
  FindButton();
}

void DragUI::FindButton() {
  if (!button) button = GetComponent<tv::Button>();
}

// A canvas already set wins, then an object named MainCanvas, then the main canvas. What is found
// is kept; after a failed search the next call tries again.
tv::Transform* DragUI::canvas() {
  if (!parentCanvasOfImageToMove) {
    if (tv::GameObject* g = tv::GameObject::Find("MainCanvas")) parentCanvasOfImageToMove = g->transform();
    else if (tv::Canvas* c = tv::Canvas::Main()) parentCanvasOfImageToMove = c->transform();
  }
  return parentCanvasOfImageToMove.get();
}

tv::Graphic* DragUI::OwnGraphic() const { return GetComponent<tv::Graphic>(); }

void DragUI::OnDisable() {
  // Hidden mid-drag: the finger's events no longer reach us, so finish the drag here.
  SuspendRays(false);
  BlockButton(false);
  // Unlike EndNow, this raises no onEndDrag and leaves the object where it is.
  isDraging = false;
  // -1 means that no finger holds the object, so the next drag can claim it.
  dragPointer_ = -1;
}

// ---- Switching dragging on and off ----------------------------------------

void DragUI::SetActiveDrag(bool isActive) {
  isCanActive = isActive;
  raysSuspended_ = false;  // an explicit choice replaces the drag's own
  if (tv::Graphic* g = OwnGraphic()) g->raycastTarget = false;
}

// Ray hits follow the switch, so an object turned off here also lets touches through to what lies
// behind it.
void DragUI::SetActiveDragNew(bool isActive) {
  isCanActive = isActive;
  raysSuspended_ = false;
  if (tv::Graphic* g = OwnGraphic()) g->raycastTarget = isActive;
}

// Only a button that was disabled here is enabled again; one that was not interactable before the
// drag stays that way.
void DragUI::BlockButton(bool blocked) {
  FindButton();
  tv::Button* b = button.get();
  if (blocked) {
    if (b && b->interactable) {
      b->SetInteractable(false);
      buttonBlocked_ = true;
    }
  } else if (buttonBlocked_) {
    buttonBlocked_ = false;
    if (b) b->SetInteractable(true);
  }
}

// Keeps the same kind of record for the ray target. DragAt calls this on every step, but after the
// first the target is already off and nothing changes.
void DragUI::SuspendRays(bool suspended) {
  tv::Graphic* g = OwnGraphic();
  if (suspended) {
    if (g && g->raycastTarget) {
      g->raycastTarget = false;
      raysSuspended_ = true;
    }
  } else if (raysSuspended_) {
    raysSuspended_ = false;
    if (g) g->raycastTarget = true;
  }
}

// ---- Pointer events ---------------------------------------------------------

Vec2 DragUI::FingerScreen() {
  // Scene-wired calls bring no event of their own, so the position comes from the event being
  // handled, or else from the input.
  if (const tv::PointerEventData* e = tv::EventSystem::currentEvent()) return e->position;
  return tv::Input::mousePosition;
}

void DragUI::OnPointerDown(tv::PointerEventData& e) {
  if (dragPointer_ >= 0 && dragPointer_ != e.pointerId) return;  // another finger is dragging
  RecordOffset(e.position);
}

void DragUI::OnBeginDrag(tv::PointerEventData& e) {
  if (dragPointer_ >= 0 && dragPointer_ != e.pointerId) return;
  // From here on, moves and ends from other pointers are ignored because their ids differ.
  dragPointer_ = e.pointerId;
  BeginAt(e.position);
}

void DragUI::OnDrag(tv::PointerEventData& e) {
  if (e.pointerId != dragPointer_) return;
  DragAt(e.position);
}

void DragUI::OnEndDrag(tv::PointerEventData& e) {
  if (e.pointerId != dragPointer_) return;
  dragPointer_ = -1;
  EndNow();
}

void DragUI::OnDrop(tv::PointerEventData& e) {
  tv::GameObject* dropped = e.pointerDrag.get();
  if (!dropped || dropped->transform()->IsChildOf(transform())) return;  // not our own drag
  onDropped.Invoke(tv::EventArg(dropped->transform()));
}

// These versions for scene events have no pointer id, so they skip the check for a second finger.
void DragUI::OnBeginDrag() { BeginAt(FingerScreen()); }
void DragUI::OnDrag() { DragAt(FingerScreen()); }
void DragUI::EndDrag() { EndNow(); }
// Takes the offset as a press does; onDropped is raised only by the version with an event.
void DragUI::OnDrop() { RecordOffset(FingerScreen()); }

// ---- Keeping inside ----

void DragUI::KeepInside(tv::Transform* t, const tv::Transform* area) {
  if (!t || !area) return;
  tv::Vec3 a[4], o[4];
  area->GetWorldCorners(a);
  t->GetWorldCorners(o);
  // How far to move one axis so [lo, hi] lies inside [alo, ahi] (0 when it does).
  auto shift = [](float lo, float hi, float alo, float ahi) {
    // An object as large as the area or larger is centred: 4 to 16 in an area of 0 to 10 shifts by
    // -5 and ends at -1 to 11.
    if (hi - lo >= ahi - alo) return (alo + ahi) / 2 - (lo + hi) / 2;
    if (lo < alo) return alo - lo;
    // For example, 8 to 12 in an area of 0 to 10 shifts by -2 and ends at 6 to 10.
    if (hi > ahi) return ahi - hi;
    return 0.f;
  };
  auto range = [](const tv::Vec3* c, float tv::Vec3::*axis, float& lo, float& hi) {
    // With rotation or a negative scale any corner can be the outermost, so all four are compared.
    lo = std::min({c[0].*axis, c[1].*axis, c[2].*axis, c[3].*axis});
    hi = std::max({c[0].*axis, c[1].*axis, c[2].*axis, c[3].*axis});
  };
  float lo, hi, alo, ahi;
  tv::Vec3 p = t->position();
  range(o, &tv::Vec3::x, lo, hi);
  range(a, &tv::Vec3::x, alo, ahi);
  // The corners move with the position, so their shift can be added to it wherever the pivot is.
  p.x += shift(lo, hi, alo, ahi);
  range(o, &tv::Vec3::y, lo, hi);
  range(a, &tv::Vec3::y, alo, ahi);
  p.y += shift(lo, hi, alo, ahi);
  t->SetPosition(p);
}

// ---- The drag itself --------------------------------------------------------

Vec3 DragUI::CanvasPoint(tv::Transform* c, Vec2 screen) {
  // The detour through canvas space drops the finger's depth: with local z set to 0, the point
  // lies on the canvas plane.
  Vec3 local = c->InverseTransformPoint(tv::Camera::ScreenToWorldPoint(screen));
  pos_ = local.xy();
  return c->TransformPoint({pos_.x, pos_.y, 0});
}

void DragUI::RecordOffset(Vec2 screen) {
  if (!isCanActive) return;
  tv::Log::Info("OnDrop");
  // Gives back a button still blocked by an earlier drag, so that this press can be a click.
  BlockButton(false);
  Vec3 d = transform()->position() - tv::Camera::ScreenToWorldPoint(screen);
  // Position minus finger: an object at x 5 pressed at x 3 stores 2, and a finger at x 7 then puts
  // it at 9, with the same point under the finger.
  dir_ = {d.x, d.y, 0};
}

// The start and the timer are set even while dragging is off, so a drag switched on in mid-touch
// has a place to return to.
void DragUI::BeginAt(Vec2 /*screen*/) {
  timer_ = 0;
  Vec3 p = transform()->position();
  posStart_ = {p.x, p.y};
  if (isCanActive) onBeginDrag.Invoke(tv::EventArg(transform()));
}

void DragUI::DragAt(Vec2 screen) {
  if (!isCanActive) return;
  // Two fingers on an object that also zooms are a pinch, not a drag.
  if (tv::Input::touchCount >= 2)
    if (ZoomObject* zoom = GetComponent<ZoomObject>(); zoom && zoom->isEnterInObject()) return;
  tv::Transform* c = canvas();
  if (!c) return;
  tv::Transform* t = transform();
  BlockButton(true);
  isDraging = true;

  const Vec3 cur = t->position();
  const Vec3 finger = tv::Camera::ScreenToWorldPoint(screen);
  bool moved = true;
  switch (typeDrag) {
    case TypeDrag::All:
    case TypeDrag::ComeBackFirstPos:
      // Both modes put the object's position right at the finger, without the stored offset; they
      // differ only in EndNow.
      t->SetPosition(CanvasPoint(c, screen));
      break;
    case TypeDrag::X_axis: {
      Vec3 p = CanvasPoint(c, screen);
      t->SetPosition({p.x, cur.y, cur.z});
      break;
    }
    case TypeDrag::Y_axis: {
      Vec3 p = CanvasPoint(c, screen);
      t->SetPosition({cur.x, p.y, cur.z});
      break;
    }
    case TypeDrag::Limit: {
      Vec3 p = CanvasPoint(c, screen);
      // The offset is added before the clamp, so it cannot carry the object past the limits.
      if (keepOffset) p = {finger.x + dir_.x, finger.y + dir_.y, p.z};
      tv::Transform* lo = limit_BotLeft.get();
      tv::Transform* hi = limit_TopRight.get();
      if (lo && hi) {
        Vec3 a = lo->position(), b = hi->position();
        // Sorting the markers lets them stand either way round: x values of 4 and -4 still clamp
        // to -4 to 4.
        p.x = tv::Clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
        p.y = tv::Clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
      } else if (!limitWarned_) {
        // This runs on every drag step, so the error is logged once. Without both markers the
        // object moves unclamped.
        limitWarned_ = true;
        tv::Log::Error("DragUI on " + t->Path() + ": Limit mode needs limit_BotLeft and limit_TopRight");
      }
      t->SetPosition({p.x, p.y, 0});
      break;
    }
    case TypeDrag::All_delta:
      t->SetPosition({finger.x + dir_.x, finger.y + dir_.y, 0});
      break;
    case TypeDrag::Delay:
      timer_ += tv::Time::deltaTime;
      if (timer_ < kDelayBeforeFollow) {
        BlockButton(false);  // still a touch: letting go now is a click
        moved = false;
      } else {
        t->SetPosition(CanvasPoint(c, screen));  // following now: no click on release
      }
      break;
    case TypeDrag::All_delta_X:
    case TypeDrag::All_delta_Y:  // along x too: the levels built on it slide sideways
      t->SetPosition({finger.x + dir_.x, cur.y, cur.z});
      break;
  }
  // While Delay still waits, the rays stay as they are, but onDrag is raised all the same.
  if (moved && dropThrough) SuspendRays(true);
  onDrag.Invoke(tv::EventArg(t));
}

void DragUI::EndNow() {
  // The drag's own changes are undone even when dragging was switched off meanwhile.
  SuspendRays(false);
  BlockButton(false);
  // Read before the flag is cleared: a touch that never got as far as dragging has no move to take
  // back.
  const bool wasDragging = isDraging;
  isDraging = false;
  // An object switched off in mid-drag stays where it is, and its listeners hear of no end.
  if (!isCanActive) return;
  tv::Log::Info("EndDrag");
  onEndDrag.Invoke(tv::EventArg(transform()));
  // A handler that accepted the drop freezes the object; only a free one goes back.
  if (typeDrag == TypeDrag::ComeBackFirstPos && isCanActive && wasDragging)
    transform()->SetPosition({posStart_.x, posStart_.y, 0});
}

// OnBeginDrag, OnDrag and OnDrop are overloaded, so the casts pick the versions without a
// parameter.
TOLVARY_COMPONENT(DragUI, void,
    .Field("typeDrag", &DragUI::typeDrag)
    .Field("parentCanvasOfImageToMove", &DragUI::parentCanvasOfImageToMove)
    .Field("button", &DragUI::button)
    .Field("limit_TopRight", &DragUI::limit_TopRight)
    .Field("limit_BotLeft", &DragUI::limit_BotLeft)
    .Field("dropThrough", &DragUI::dropThrough)
    .Field("keepOffset", &DragUI::keepOffset)
    .Field("isCanActive", &DragUI::isCanActive)
    .Field("onBeginDrag", &DragUI::onBeginDrag)
    .Field("onDrag", &DragUI::onDrag)
    .Field("onEndDrag", &DragUI::onEndDrag)
    .Field("onDropped", &DragUI::onDropped)
    .Method("SetActiveDrag", &DragUI::SetActiveDrag)
    .Method("SetActiveDragNew", &DragUI::SetActiveDragNew)
    .Method("OnBeginDrag", static_cast<void (DragUI::*)()>(&DragUI::OnBeginDrag))
    .Method("OnDrag", static_cast<void (DragUI::*)()>(&DragUI::OnDrag))
    .Method("EndDrag", &DragUI::EndDrag)
    .Method("OnDrop", static_cast<void (DragUI::*)()>(&DragUI::OnDrop)));
