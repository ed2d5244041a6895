#include "levels/catalogue/questionword/ClockSwipe.h"

#include "engine/core/Transform.h"

namespace qw {

bool ClockSwipe::Step(const tv::Transform* center, tv::Vec3* direction, tv::Vec3* opposite) {
  tv::Vec3 d;
  if (!swipe.Follow(&d)) return false;
  const tv::Vec3 c = center ? center->position() : tv::Vec3{};
  const tv::Vec3 o{-(d.x + c.x), -(d.y + c.y), 0};
  if ((o - last).SqrLength() < kSameSqr) return false;
  last = o;
  *direction = d;
  *opposite = o;
  return true;
}

float AdvanceShortHand(tv::Transform* hand, float degrees) {
  if (!hand) return 0;
  tv::Vec3 e = hand->localEulerAngles();
  e.z = motion::Angle360(e.z - degrees);
  hand->SetLocalEulerAngles(e);
  return e.z;
}

}  // namespace qw
