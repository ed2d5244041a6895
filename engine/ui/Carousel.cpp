/*
 * Moves the content horizontally until one card rests in the middle of the viewport. Indices count
 * active children only, in sibling order. A release or SnapTo sets the target in crt_, Tick
 * springs the content towards it, and Report tells listeners once it rests. Starting a drag stops
 * the spring, so finger and snap do not fight over the position.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

namespace {
// x of a transform's rect centre in `space`.
float CentreX(const Transform* t, const Transform* space) {
  Rect r = t->rect();
  Vec3 w = t->TransformPoint({r.center().x, r.center().y, 0});
  return space ? space->InverseTransformPoint(w).x : w.x;
}
}  // namespace

Transform* Carousel::Card(int index) const {
  if (!content) return nullptr;
  int i = 0;
  for (Transform* c : content->children()) {
    if (!c->gameObject()->activeSelf()) continue;
    if (i++ == index) return c;
  }
  return nullptr;
}

int Carousel::cardCount() const {
  if (!content) return 0;
  int n = 0;
  for (Transform* c : content->children())
    if (c->gameObject()->activeSelf()) ++n;
  return n;
}

int Carousel::centeredIndex() const {
  if (!content) return -1;
  const Transform* space = content->parent();
  float view = CentreX(View(), space);
  int best = -1, i = 0;
  float bestD = std::numeric_limits<float>::max();
  for (Transform* c : content->children()) {
    if (!c->gameObject()->activeSelf()) continue;
    float d = std::fabs(CentreX(c, space) - view);
    // Strictly less, so of two cards equally near the earlier one wins.
    if (d < bestD) {
      bestD = d;
      best = i;
    }
    ++i;
  }
  return best;
}

float Carousel::CentringX(int index) const {
  Transform* card = Card(index);
  if (!card) return content->anchoredPosition().x;
  const Transform* space = content->parent();
  // Both centres are taken in the content's parent space. With the content and the view centre at
  // 0 and the card's centre at 540, the result is -540.
  return content->anchoredPosition().x + CentreX(View(), space) - CentreX(card, space);
}

void Carousel::SnapTo(int index, bool animate) {
  int n = cardCount();
  if (n == 0 || !content) return;
  index = std::clamp(index, 0, n - 1);
  Runtime& r = *crt_;
  r.target = index;
  velocity = {};
  if (!animate) {
    Vec2 p = content->anchoredPosition();
    p.x = CentringX(index);
    content->SetAnchoredPosition(p);
    r.snapping = false;
    r.snapVelocity = 0;
    Report();
    return;
  }
  r.snapping = true;
}

void Carousel::OnDragStarted() {
  crt_->snapping = false;
  crt_->dragStart = centeredIndex();
}

void Carousel::OnReleased() {
  int nearest = centeredIndex();
  if (nearest < 0) return;
  int target = nearest;
  // A flick adds a step only while the nearest card is still the one the drag began on. From card
  // 2 at -800 units per second the target is 3; SnapTo clamps it at the ends.
  if (std::fabs(velocity.x) >= flickVelocity && nearest == crt_->dragStart)
    target = nearest + (velocity.x < 0 ? 1 : -1);  // content moving left brings the next card
  crt_->snapVelocity = 0;
  SnapTo(target, true);
}

void Carousel::Report() {
  Runtime& r = *crt_;
  if (r.target == r.reported) return;
  // Stored before the handlers run, so a SnapTo from a handler cannot report the same index twice.
  r.reported = r.target;
  int index = r.target;
  onCenterChanged.Invoke(EventArg(index));
  if (onCentered) onCentered(index);
}

void Carousel::Tick(float dt) {
  Runtime& r = *crt_;
  if (content && r.snapping && !dragging() && dt > 0) {
    Vec2 p = content->anchoredPosition();
    float goal = CentringX(r.target);
    // A critically damped spring in which e approximates exp(-x). With snapTime 0.12, a 1/60 s
    // frame and 100 units to go from rest, x is 0.278, e is 0.758 and about 96.8 units remain.
    float omega = 2.f / std::max(0.0001f, snapTime);
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = p.x - goal;
    float temp = (r.snapVelocity + omega * change) * dt;
    r.snapVelocity = (r.snapVelocity - omega * temp) * e;
    p.x = goal + (change + temp) * e;
    if (std::fabs(p.x - goal) < 0.5f) {
      p.x = goal;
      r.snapping = false;
      r.snapVelocity = 0;
    }
    content->SetAnchoredPosition(p);
    velocity = {};
    if (!r.snapping) Report();
  }
  ScrollRect::Tick(dt);
}

}  // namespace tv

TOLVARY_COMPONENT(tv::Carousel, tv::ScrollRect,
    TV_FIELDS(snapTime, flickVelocity, startIndex, onCenterChanged)
    TV_METHODS(Next, Prev)
    .Method("SnapTo", &tv::Carousel::SnapToAnimated));
