// A scroll view: a content rect moved inside a viewport by dragging, with inertia after
// the finger lets go, held within the ends (Clamped), pulled back past them (Elastic) or
// free (Unrestricted). The viewport clips its children (a RectClipper is added to it when
// missing). The position is the content's anchored position (SetContentPosition) or the
// normalised position: 0 = left/bottom end, 1 = right/top end (a list that starts at its top
// shows vertical 1). Optional scrollbars follow the content and move it when dragged.
// Runs in real time, like every control.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace tv {

class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<Transform> content;
  Ref<Transform> viewport;  // this object's rect when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to pull back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  EventList onValueChanged;  // the content moved
  std::function<void(Vec2)> onScroll;  // the same, with the normalised position

  Vec2 velocity;  // content units per second

  // The content's anchored position. Setting it keeps it within the ends unless the
  // movement is Unrestricted.
  Vec2 contentPosition() const;
  void SetContentPosition(Vec2 anchoredPosition);
  // The range of anchored positions that keeps the content covering the viewport, per axis.
  void ContentRange(Vec2* minPos, Vec2* maxPos) const;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
  void StopMovement() { velocity = {}; }
  bool dragging() const { return rt_->dragging; }

  // Dragging by screen positions (what the pointer handlers call).
  void BeginDragAt(Vec2 screen);
  void DragTo(Vec2 screen);
  void EndDragAt();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // One frame of inertia / elastic pull-back / scrollbar update over dt real seconds.
  virtual void Tick(float dt);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  Transform* View() const;
  // The content's and the viewport's rects in the content's parent space.
  void Bounds(Rect* view, Rect* contentRect) const;
  // How far the content, moved by delta, is from where the ends allow (per enabled axis).
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetRaw(Vec2 anchoredPosition);
  void SetNormalizedAxis(int axis, float v);
  void ScrollbarChanged(int axis, float v);
  Vec2 ToParentSpace(Vec2 screen) const;
  virtual void OnDragStarted() {}
  virtual void OnReleased() {}  // the drag ended (Carousel snaps here)

  struct Runtime {
    bool dragging = false;
    int pointerId = -1;
    Vec2 pointerStart, contentStart;
    Vec2 prevPosition;
    bool hasPrev = false;
    int hListener = 0, vListener = 0;
    Ref<Scrollbar> hBar, vBar;
    bool updatingBars = false;
  };
  RuntimeOnly<Runtime> rt_;
};

}  // namespace tv
