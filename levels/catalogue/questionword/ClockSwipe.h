// The bedroom of the princess levels. Its clock: pressed on its long hand and swiped round, it goes
// forward. A frame is a step when the swipe has a direction and the point opposite to it (about
// the clock's centre) moved since the last step; a finger held still turns nothing.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/catalogue/motion/MotionSense.h"

namespace tv {
class Transform;
}

namespace qw {

struct ClockSwipe {
  static constexpr float kSameSqr = 1e-10f;

  motion::SwipeTurn swipe;
  tv::Vec3 last;  // the opposite point of the last step

  void Grab() { swipe.Grab(); }
  // Once a frame. True on a step, with the swipe's direction and the point opposite to it:
  // (-(direction.x + centre.x), -(direction.y + centre.y), 0), centre in world space.
  bool Step(const tv::Transform* center, tv::Vec3* direction, tv::Vec3* opposite);
};

// Its window's two curtains, dragged sideways along their rails (local x). A curtain let go at
// or past its open mark stays open: its drag is switched off.
struct Curtains {
  static constexpr float kLeftMin = -330.f, kLeftMax = -210.f, kLeftOpen = -320.f;
  static constexpr float kRightMin = 230.f, kRightMax = 330.f, kRightOpen = 320.f;

  tv::Ref<tv::Transform> left, right;

  void Clamp();
  // After a drag of one curtain ends: clamps it (the last finger move of a drag comes after the
  // frame's clamp) and reports whether it was let go open.
  bool EndDrag(bool isLeft);
  // Both curtains stop answering drags.
  void Lock();
};

// Turns the short hand back (forward in time) by `degrees` about z; returns its z angle in
// [0, 360).
float AdvanceShortHand(tv::Transform* hand, float degrees);

}  // namespace qw
