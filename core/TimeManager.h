// Elapsed-time arithmetic on the game's dates.
#pragma once
#include <cstdint>

#include "engine/core/DateTime.h"

class TimeManager {
 public:
  // Whole seconds between two moments, in either order (the fraction of a second is dropped).
  static int64_t CaculateTime(const tv::DateTime& a, const tv::DateTime& b);
  // Whole seconds from a stored moment to now. The stored moment is read first (it is the
  // argument), then the clock: a missing date that reads as "a day ago" is then a whole day
  // ago, not a moment less.
  static int64_t SecondsSince(const tv::DateTime& stored);
};
