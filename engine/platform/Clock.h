// The game's clock, hardened against the player moving the device clock.
//
// The wall clock is read once, at the first call; from then on time advances with the
// monotonic clock of the machine (which also counts suspended time). The result never goes
// back: it is never earlier than the latest time the clock has returned, which is kept in the
// preference store (key "__clock_last_seen", UTC ticks, written without a flush so that it is
// saved with everything else at pause and quit) together with the boot-time clock's reading at
// that moment and the machine's boot id. A start within the same boot runs on from that time by
// the boot-time clock and ignores the wall clock, so setting the device clock back or forward
// between starts moves nothing; after a reboot the wall clock is read again, never going back.
//
// Tests drive it by hand: SetTestTime / Advance give a fully manual clock; the wall and monotonic
// sources can be replaced to act out a player changing the device clock.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"

namespace tv {

class Clock {
 public:
  static constexpr const char* kLastSeenKey = "__clock_last_seen";
  static constexpr const char* kLastSeenMonoKey = "__clock_last_seen_boottime";  // ns
  static constexpr const char* kLastSeenBootKey = "__clock_last_seen_boot";

  // Current local date and time.
  static DateTime Now();
  // Current UTC instant.
  static DateTime UtcNow();

  // Manual clock: Now returns `t` (then moved by Advance) until ClearTest. Nothing is persisted.
  static void SetTestTime(const DateTime& t);
  // Moves the clock on by `seconds`: the manual clock when set, otherwise the real clock gets a
  // lasting offset (never able to make it go back).
  static void Advance(double seconds);
  static bool IsTestTime();
  // Back to the real clock: drops the manual time, the offset and any replaced sources.
  static void ClearTest();

  // Replaces the wall clock read at start (nullptr = the system clock). Returns UTC.
  static void SetWallClockSourceForTest(std::function<DateTime()> source);
  // Replaces the machine's boot id (nullptr = /proc's boot_id).
  static void SetBootIdSourceForTest(std::function<std::string()> bootId);
  // Replaces the monotonic clock (nanoseconds; nullptr = the system's boot-time clock).
  static void SetMonotonicSourceForTest(std::function<int64_t()> nanoseconds);
  // Forgets the start reading, as a new start of the game would (the persisted last time seen
  // and the latest returned time still hold).
  static void Restart();
  // Also forgets the latest returned time held in memory (a fresh process).
  static void ResetForTest();
};

}  // namespace tv
