/*
 * Turns accelerometer and pointer input into the tests the motion levels poll. The free functions
 * keep no state, but SwipeTurn carries its points and flags between frames, so a skipped frame can
 * miss a press or release.
 */
#include "levels/catalogue/motion/MotionSense.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "levels/framework/Helper.h"

namespace motion {

bool ShakeTest(float threshold) { return tv::Input::acceleration.SqrLength() >= threshold; }

tv::Vec3 Shortened(tv::Vec3 a) {
  const float len = a.Length();
  if (len <= 1e-5f) return {};
  return len > 1.f ? a / len : a;
}

// At a full 1 g, 0.9 allows a lean of about 26 degrees from fully upside down.
bool TurnedOver() { return Shortened(tv::Input::acceleration).y >= 0.9f; }

float Angle360(float degrees) {
  float a = std::fmod(degrees, 360.f);
  // fmod keeps the sign: -450 gives -90, which becomes 270.
  return a < 0 ? a + 360.f : a;
}

bool SwipeTurn::Follow(tv::Vec3* direction) {
  if (tv::Input::GetMouseButtonDown(0)) pointA = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
  if (tv::Input::GetMouseButton(0)) {
    touchStart = true;
    pointB = tv::Camera::ScreenToWorldPoint(tv::Input::mousePosition);
  }
  if (tv::Input::GetMouseButtonUp(0)) isTouchkimdai = false;
  if (!isTouchkimdai || !touchStart) return false;
  const tv::Vec3 d = pointB - pointA;
  // A finger that has hardly moved gives no usable direction.
  if (d.SqrLength() < 1e-10f) return false;
  *direction = d.Normalized();
  return true;
}

void SwipeTurn::Track(tv::Transform* object) {
  tv::Vec3 d;
  if (Follow(&d) && object) Helper::LookAtToDirection(d, object, 500.f);
}

}  // namespace motion
