// What the motion levels read from the phone's body and fingers: the shake and the
// turned-over tests on the accelerometer, and the swipe that turns an object around.
#pragma once
#include "engine/core/Math.h"

namespace tv {
class Transform;
}

namespace motion {

// x² + y² + z² of this frame's acceleration (in g) is at least `threshold`.
bool ShakeTest(float threshold);
// The acceleration cut to length 1 when longer; almost-zero readings become zero.
tv::Vec3 Shortened(tv::Vec3 acceleration);
// This frame's reading says the top edge of the screen points at the floor.
bool TurnedOver();
// An angle in degrees brought into [0, 360).
float Angle360(float degrees);

// A swipe that turns an object: the press lands on the object (Grab, wired to its press),
// then the object's bottom follows the direction from the press point to the finger.
struct SwipeTurn {
  tv::Vec3 pointA;            // where the finger went down (world)
  tv::Vec3 pointB;            // where it is now (world)
  bool touchStart = false;    // the finger has been held
  bool isTouchkimdai = false; // the press began on the object

  void Grab() { isTouchkimdai = true; }
  // Once a frame: follows the primary pointer; true with the swipe's direction (from the press
  // point to the finger, length 1) while a swipe that began on the object lasts.
  bool Follow(tv::Vec3* direction);
  // Once a frame: follows the primary pointer and turns `object` while the swipe lasts.
  void Track(tv::Transform* object);
};

}  // namespace motion
