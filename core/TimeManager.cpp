#include "core/TimeManager.h"

#include "engine/platform/Clock.h"

int64_t TimeManager::CaculateTime(const tv::DateTime& a, const tv::DateTime& b) {
  // Truncate toward zero first, then drop the sign: 90.9 s either way is 90.
  const int64_t seconds = a.TicksSince(b) / tv::DateTime::kTicksPerSecond;
  return seconds < 0 ? -seconds : seconds;
}

int64_t TimeManager::SecondsSince(const tv::DateTime& stored) { return CaculateTime(tv::Clock::Now(), stored); }
