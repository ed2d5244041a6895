/*
 * Moves a content rect under a viewport by changing its anchored position, with all end checks
 * made in the space of the content's parent. A drag records where pointer and content started, and
 * each DragTo works out the position afresh from that start. Between drags, Tick applies the
 * spring or the inertia to the same position. Tick also compares the position with the one from
 * the frame before, which gives the drag speed and decides whether the move listeners run, and it
 * ends by refreshing the scrollbars. Listeners on the bars are held from OnEnable to OnDisable.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Scrollbar.h"

namespace tv {

namespace {

// Turns the distance pulled past an end into the smaller distance shown, which grows ever more
// slowly and stays below viewSize. Pulling 100 past the end of a view of 100 shows 100 * (1 - 1 /
// 1.55), about 35. The sign of the input is kept.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretching < 0 ? -1.f : 1.f;
  return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * s;
}

// The critically damped spring of the component engines' SmoothDamp.
float SmoothDamp(float current, float target, float* velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (*velocity + omega * change) * dt;
  *velocity = (*velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Stops the spring at the target when the step would carry it across, and the velocity becomes
  // zero with it.
  if ((target - current > 0) == (out > target)) {
    out = target;
    *velocity = (out - target) / std::max(dt, 1e-6f);
  }
  return out;
}

// Takes the smallest and largest of the four corners, so a rotated rect gives its enclosing
// upright box. Without a space the result is in world units.
Rect BoundsIn(Transform* t, Transform* space) {
  Vec3 c[4];
  t->GetWorldCorners(c);
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vec3 w : c) {
    Vec3 p = space ? space->InverseTransformPoint(w) : w;
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Transform* ScrollRect::View() const { return viewport ? viewport.get() : transform(); }

void ScrollRect::Bounds(Rect* view, Rect* contentRect) const {
  Transform* c = content.get();
  Transform* space = c ? c->parent() : nullptr;
  *view = BoundsIn(View(), space);
  *contentRect = c ? BoundsIn(c, space) : *view;
  if (!c) return;
  // A content smaller than the view sits where its pivot puts it.
  Vec2 pivot = c->pivot();
  // Widens the rect to the size of the view on each axis where it is smaller, so the end checks
  // hold it in one place. With a view 100 high, content 40 high and pivot.y 1, y drops by 60 and
  // the top edge stays put: top-aligned content rests at the top.
  float ex = view->width - contentRect->width, ey = view->height - contentRect->height;
  if (ex > 0) {
    contentRect->x -= ex * pivot.x;
    contentRect->width += ex;
  }
  if (ey > 0) {
    contentRect->y -= ey * pivot.y;
    contentRect->height += ey;
  }
}

// The correction that brings the content back over the view, zero when no gap shows. With a view
// of 0..100 and content that would land on 10..310, the left gap gives -10. The small tolerance
// keeps rounding errors from counting as a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 off;
  if (movementType == MovementType::Unrestricted || !content) return off;
  Rect v, c;
  Bounds(&v, &c);
  float cmin[2] = {c.x + delta.x, c.y + delta.y}, cmax[2] = {c.x + c.width + delta.x, c.y + c.height + delta.y};
  float vmin[2] = {v.x, v.y}, vmax[2] = {v.x + v.width, v.y + v.height};
  bool axis[2] = {horizontal, vertical};
  float* o = &off.x;
  for (int i = 0; i < 2; ++i) {
    if (!axis[i]) continue;
    if (cmin[i] > vmin[i] + 1e-4f) o[i] = vmin[i] - cmin[i];
    else if (cmax[i] < vmax[i] - 1e-4f) o[i] = vmax[i] - cmax[i];
  }
  return off;
}

// The lowest position lines up the right/top edges, the highest the left/bottom ones. With a view
// of 0..100 and content of 0..300 at position 0, the range is -200..0.
void ScrollRect::ContentRange(Vec2* minPos, Vec2* maxPos) const {
  Vec2 p = contentPosition();
  Rect v, c;
  Bounds(&v, &c);
  *minPos = {p.x + (v.x + v.width) - (c.x + c.width), p.y + (v.y + v.height) - (c.y + c.height)};
  *maxPos = {p.x + v.x - c.x, p.y + v.y - c.y};
}

Vec2 ScrollRect::contentPosition() const { return content ? content->anchoredPosition() : Vec2{}; }

void ScrollRect::SetRaw(Vec2 p) {
  if (!content) return;
  if (!horizontal) p.x = content->anchoredPosition().x;
  if (!vertical) p.y = content->anchoredPosition().y;
  if (p == content->anchoredPosition()) return;
  content->SetAnchoredPosition(p);
}

void ScrollRect::SetContentPosition(Vec2 p) {
  if (!content) return;
  if (movementType != MovementType::Unrestricted) {
    Vec2 lo, hi;
    ContentRange(&lo, &hi);
    p.x = Clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
    p.y = Clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y));
  }
  content->SetAnchoredPosition(p);  // set both axes: this is the code asking, not a drag
  velocity = {};
  // Recording the new position keeps the next Tick from taking the jump for a move or for drag
  // speed.
  rt_->prevPosition = p;
}

float ScrollRect::horizontalNormalizedPosition() const {
  if (!content) return 0;
  Rect v, c;
  Bounds(&v, &c);
  // Nothing to scroll here, and dividing by the size difference could divide by zero, so the
  // answer is one of the two ends.
  if (c.width <= v.width + 1e-4f) return v.x > c.x + 1e-4f ? 1.f : 0.f;
  return (v.x - c.x) / (c.width - v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  if (!content) return 0;
  Rect v, c;
  Bounds(&v, &c);
  if (c.height <= v.height + 1e-4f) return v.y > c.y + 1e-4f ? 1.f : 0.f;
  return (v.y - c.y) / (c.height - v.height);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  if (!content) return;
  Rect v, c;
  Bounds(&v, &c);
  float vmin = axis == 0 ? v.x : v.y, vs = axis == 0 ? v.width : v.height;
  float cmin = axis == 0 ? c.x : c.y, cs = axis == 0 ? c.width : c.height;
  // Value 0 lines up the low edges and 1 the high ones: content 300 in a view of 100 at value 0.5
  // puts its low edge 100 below the view's.
  float newMin = vmin - value * (cs - vs);
  float d = newMin - cmin;
  if (std::fabs(d) < 1e-4f) return;
  Vec2 p = content->anchoredPosition();
  (axis == 0 ? p.x : p.y) += d;
  content->SetAnchoredPosition(p);
  velocity = {};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

// Pointer positions are measured in the parent's space, which stays still while the content moves;
// in the content's own space the drag would shift its own reference.
Vec2 ScrollRect::ToParentSpace(Vec2 screen) const {
  Vec3 w = Renderer::Instance().LogicalScreenToWorld(screen);
  Transform* space = content ? content->parent() : nullptr;
  Vec3 p = space ? space->InverseTransformPoint(w) : w;
  return {p.x, p.y};
}

void ScrollRect::BeginDragAt(Vec2 screen) {
  if (!content) return;
  Runtime& r = *rt_;
  r.dragging = true;
  r.pointerStart = ToParentSpace(screen);
  r.contentStart = content->anchoredPosition();
  velocity = {};
  OnDragStarted();
}

void ScrollRect::DragTo(Vec2 screen) {
  Runtime& r = *rt_;
  if (!r.dragging || !content) return;
  Vec2 delta = ToParentSpace(screen) - r.pointerStart;
  Vec2 pos = r.contentStart + delta;
  if (!horizontal) pos.x = content->anchoredPosition().x;
  if (!vertical) pos.y = content->anchoredPosition().y;
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
  if (movementType == MovementType::Clamped) {
    pos += offset;
  } else if (movementType == MovementType::Elastic) {
    Rect v, c;
    Bounds(&v, &c);
    // Adding the offset puts the content exactly at its end, and taking away the rubber distance
    // lets it out again by less than the finger moved. Dragged 100 past the end of a view of 100,
    // offset is -100 and the content ends up about 35 past it.
    pos += offset;
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.height);
  }
  SetRaw(pos);
}

void ScrollRect::EndDragAt() {
  if (!rt_->dragging) return;
  // Cleared before OnReleased, so an override already sees the drag as over. The velocity is kept
  // for Tick to carry on with.
  rt_->dragging = false;
  rt_->pointerId = -1;
  OnReleased();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  // Stops a coasting view, but leaves the speed alone while another pointer is dragging.
  if (!rt_->dragging) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (rt_->dragging) return;  // one finger drives the view
  BeginDragAt(e.position);
  rt_->pointerId = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (e.pointerId == rt_->pointerId) DragTo(e.position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.pointerId == rt_->pointerId) EndDragAt();
}

void ScrollRect::Awake() {
  Transform* v = View();
  if (v && !v->gameObject()->GetComponent<RectClipper>()) v->gameObject()->AddComponent<RectClipper>();
}

void ScrollRect::OnEnable() {
  Runtime& r = *rt_;
  // The first Tick after enabling has nothing to compare with, so it reports no move.
  r.hasPrev = false;
  // Holds on to the bar it listens to, so the listener is removed from that same bar even if the
  // field is pointed at another one later. The listener captures this object, so it must be gone
  // once the object is.
  auto hook = [this](Ref<Scrollbar>& held, int& id, Scrollbar* bar, int axis) {
    if (held && id) held->onValueChanged.RemoveListener(id);
    held.Reset(bar);
    id = bar ? bar->onValueChanged.AddListener([this, axis](const EventArg& a) {
      if (auto* f = std::get_if<float>(&a.value)) ScrollbarChanged(axis, *f);
    }) : 0;
  };
  hook(r.hBar, r.hListener, horizontalScrollbar.get(), 0);
  hook(r.vBar, r.vListener, verticalScrollbar.get(), 1);
}

void ScrollRect::OnDisable() {
  Runtime& r = *rt_;
  if (r.hBar && r.hListener) r.hBar->onValueChanged.RemoveListener(r.hListener);
  if (r.vBar && r.vListener) r.vBar->onValueChanged.RemoveListener(r.vListener);
  r.hListener = r.vListener = 0;
  r.hBar.Reset();
  r.vBar.Reset();
  r.dragging = false;
  velocity = {};
}

void ScrollRect::ScrollbarChanged(int axis, float v) {
  if (rt_->updatingBars) return;
  SetNormalizedAxis(axis, v);
}

void ScrollRect::LateUpdate() { Tick(Time::unscaledDeltaTime); }

void ScrollRect::Tick(float dt) {
  if (!content) return;
  Runtime& r = *rt_;
  if (dt > 0) {
    Vec2 offset = CalculateOffset({});
    if (!r.dragging && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
      Vec2 pos = content->anchoredPosition();
      float* p = &pos.x;
      float* vel = &velocity.x;
      const float* off = &offset.x;
      for (int i = 0; i < 2; ++i) {
        // Past an end the spring takes over from the inertia, starting from the speed the content
        // already has.
        if (movementType == MovementType::Elastic && off[i] != 0) {
          float speed = vel[i];
          p[i] = SmoothDamp(p[i], p[i] + off[i], &speed, elasticity, dt);
          if (std::fabs(speed) < 1) speed = 0;
          vel[i] = speed;
        } else if (inertia) {
          // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135 a speed
          // of 1000 is 135 after one second, however many frames that took. Below 1 unit a second
          // it stops.
          vel[i] *= std::pow(decelerationRate, dt);
          if (std::fabs(vel[i]) < 1) vel[i] = 0;
          p[i] += vel[i] * dt;
        } else {
          vel[i] = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        Vec2 o = CalculateOffset(pos - content->anchoredPosition());
        pos += o;
        // Reaching an end kills the speed on that axis, or the content would keep pushing against
        // it.
        if (o.x != 0) velocity.x = 0;
        if (o.y != 0) velocity.y = 0;
      }
      SetRaw(pos);
    }
    if (r.dragging && inertia && r.hasPrev) {
      Vec2 nv = (content->anchoredPosition() - r.prevPosition) / dt;
      // Blends the speed over several frames, so one uneven frame doesn't decide the throw: at dt
      // 0.02 each frame moves it a fifth of the way to the latest speed.
      velocity = Vec2::Lerp(velocity, nv, std::min(1.f, dt * 10));
    }
  }
  Vec2 now = content->anchoredPosition();
  bool moved = r.hasPrev && !(now == r.prevPosition);
  r.prevPosition = now;
  r.hasPrev = true;

  // Scrollbars follow the content.
  Rect v, c;
  Bounds(&v, &c);
  // While this is set ScrollbarChanged returns at once, so a bar that follows the content can't
  // move it in turn.
  r.updatingBars = true;
  if (Scrollbar* hb = horizontalScrollbar.get()) {
    hb->size = c.width > 0 ? Clamp01(v.width / c.width) : 1.f;
    hb->SetValueWithoutNotify(Clamp01(horizontalNormalizedPosition()));
  }
  if (Scrollbar* vb = verticalScrollbar.get()) {
    vb->size = c.height > 0 ? Clamp01(v.height / c.height) : 1.f;
    vb->SetValueWithoutNotify(Clamp01(verticalNormalizedPosition()));
  }
  r.updatingBars = false;
  if (moved) {
    onValueChanged.Invoke();
    if (onScroll) onScroll(normalizedPosition());
  }
}

}  // namespace tv

TOLVARY_COMPONENT(tv::ScrollRect, void,
    TV_FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
        horizontalScrollbar, verticalScrollbar, onValueChanged)
    TV_METHODS(StopMovement, SetHorizontalNormalizedPosition, SetVerticalNormalizedPosition));
