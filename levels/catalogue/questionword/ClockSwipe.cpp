/*
 * Turns a swipe into separate clock steps, keeps two curtains on their rails and winds the clock's
 * short hand. A caller polls Step each frame and moves its hands only when it returns true.
 */
#include "levels/catalogue/questionword/ClockSwipe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/framework/DragUI.h"

namespace qw {

bool ClockSwipe::Step(const tv::Transform* center, tv::Vec3* direction, tv::Vec3* opposite) {
  tv::Vec3 d;
  if (!swipe.Follow(&d)) return false;
  const tv::Vec3 c = center ? center->position() : tv::Vec3{};
  const tv::Vec3 o{-(d.x + c.x), -(d.y + c.y), 0};
  // Measured from the last accepted step, not the last frame, so slow movement adds up until it
  // counts.
  if ((o - last).SqrLength() < kSameSqr) return false;
  last = o;
  *direction = d;
  *opposite = o;
  return true;
}

namespace {

void ClampX(tv::Transform* t, float lo, float hi) {
  if (!t) return;
  tv::Vec3 p = t->localPosition();
  p.x = std::clamp(p.x, lo, hi);
  t->SetLocalPosition(p);
}

void StopDrag(tv::Transform* t) {
  if (!t) return;
  if (auto* drag = t->gameObject()->GetComponent<DragUI>()) drag->SetActiveDrag(false);
}

}  // namespace

void Curtains::Clamp() {
  ClampX(right.get(), kRightMin, kRightMax);
  ClampX(left.get(), kLeftMin, kLeftMax);
}

bool Curtains::EndDrag(bool isLeft) {
  Clamp();
  tv::Transform* curtain = isLeft ? left.get() : right.get();
  if (!curtain) return false;
  const float x = curtain->localPosition().x;
  // The open marks lie 10 units inside the rail ends: left counts from -320 to -330, right from
  // 320 to 330.
  if (!(isLeft ? x <= kLeftOpen : x >= kRightOpen)) return false;
  StopDrag(curtain);
  return true;
}

void Curtains::Lock() {
  StopDrag(left.get());
  StopDrag(right.get());
}

float AdvanceShortHand(tv::Transform* hand, float degrees) {
  if (!hand) return 0;
  tv::Vec3 e = hand->localEulerAngles();
  // Forward is a falling z, wrapped at zero: 0.1 less 0.3 gives 359.8.
  e.z = motion::Angle360(e.z - degrees);
  hand->SetLocalEulerAngles(e);
  return e.z;
}

}  // namespace qw
