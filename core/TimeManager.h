// Elapsed-time arithmetic on the game's dates.
#pragma once
#include <cstdint>

#include "engine/core/DateTime.h"

class TimeManager {
 public:
  // Whole seconds between two moments, in either order (the fraction of a second is dropped).
  static int64_t CaculateTime(const tv::DateTime& a, const tv::DateTime& b);
};
