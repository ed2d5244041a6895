// Two-finger pinch scaling. While a finger that went down on the object is still down (or
// EnterInObject(true) was called by the template) and exactly two fingers touch the screen,
// the object's local x and y scale change by the change of distance between the fingers
// times scaleFactor, kept inside [minScale, maxScale]. The z scale is left as it is (a flat
// z scale of 0 would make the object's space singular and break its touches; an object that
// comes with one gets 1).
//
// A pinch is not a tap: a finger that was on the object while two fingers touched the screen
// does not click it (a button on the same object) when it lifts. An object that also drags
// (DragUI) stays where it is while two fingers are down.
#pragma once
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

enum class TypeZoom : int { All = 0, OnlyZoomIn = 1, OnlyZoomOut = 2 };
// Templates give the mode by name ("OnlyZoomIn") or number.
bool ReadField(const tv::Json& j, TypeZoom& out, tv::LoadContext& ctx);

class ZoomObject : public tv::Component, public tv::IPointerDownHandler, public tv::IPointerUpHandler {
 public:
  // ---- Scene values ----
  float scaleFactor = 0.5f;  // scale change per screen unit of finger distance change
  float minScale = 0.6f;
  float maxScale = 2.f;
  TypeZoom typeZoom = TypeZoom::All;  // OnlyZoomIn: only spreading acts; OnlyZoomOut: only pinching

  // ---- State ----
  bool isCanZoom = true;
  bool isZooming = false;  // a finger is on the object

  // Pointer enter / exit (or down / up) on the object.
  void EnterInObject(bool isEnter);
  bool isEnterInObject() const { return isEnterInObject_; }
  // True from the moment two fingers touched while one was on the object until a new touch
  // on it begins.
  bool pinched() const { return pinched_; }

  void Start() override { isCanZoom = true; }
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(tv::PointerEventData& e) override;
  void OnPointerUp(tv::PointerEventData& e) override;

 private:
  bool isEnterInObject_ = false;
  bool pinched_ = false;
  tv::RuntimeOnly<std::set<int>> fingers_;  // fingers that went down on the object
};
