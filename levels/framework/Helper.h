// Small shared tools of the levels: delayed actions, shuffles and direction arithmetic.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace tv {
class Component;
class Transform;
}  // namespace tv

class Helper {
 public:
  // Runs `action` after `time` seconds of game time, as a routine of `owner`: it ends with the
  // owner (destroyed or deactivated) without running. 0 when the owner cannot run routines.
  static tv::RoutineId StartAction(tv::Component* owner, std::function<void()> action, float time);
  // Runs `action` once `condition()` holds (tested once per frame), as a routine of `owner`.
  static tv::RoutineId StartAction(tv::Component* owner, std::function<void()> action,
                                   std::function<bool()> condition);
  // Runs `action` after `time` seconds of game time whoever asked for it: the one timer bound
  // to no object, so the action must check that what it touches still exists.
  static tv::TimerId StartActionNotUseCorutines(std::function<void()> action, float time);

  // Cuts value to `decimals` places toward zero: 12.349 -> 12.34, -1.239 -> -1.23.
  static float DecimalRounding(float value, int decimals);

  // Shuffles in place (as many random swaps as the list has elements) and returns the list.
  template <class T> static std::vector<T>& DisruptiveList(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int k = 0; k < n; ++k) {
      int i = tv::Random::Range(0, n), j = tv::Random::Range(0, n);
      if (i != j) std::swap(list[i], list[j]);
    }
    return list;
  }

  // The point `distance` along `dir` from `origin` (dir's length does not matter; a zero dir
  // gives origin).
  static tv::Vec3 GetPointDistanceFromObject(float distance, tv::Vec3 dir, tv::Vec3 origin);
  // `dir` turned clockwise by `angle` degrees in the x-y plane, of length 1 (a negative angle
  // turns counter-clockwise). Angle 0 gives dir itself and 180 gives -dir; a zero dir gives the
  // zero vector. `origin` does not change the direction.
  static tv::Vec3 GetDirectionFromAngle_2(tv::Vec3 dir, float angle, tv::Vec3 origin);
  // Turns `object` a step toward facing `dir` (z angle atan2(dir) + 90 degrees): the fraction
  // frame time x speed of the way, along the shorter arc. Levels call it every frame.
  static void LookAtToDirection(tv::Vec3 dir, tv::Transform* object, float speed);
};
