/*
 * Gives the device's local time from the system clock or, once a test time is set, from that time
 * advanced by game time. One function-local state holds the flag, the set instant as UTC ticks and
 * the game time of setting.
 */
#include "engine/platform/DeviceClock.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"

namespace tv {

namespace {

struct DeviceClockState {
  bool test = false;
  int64_t testUtcTicks = 0;
  double setAtGameTime = 0;
};

DeviceClockState& State() {
  static DeviceClockState s;
  return s;
}

}  // namespace

DateTime DeviceClock::Now() {
  const DeviceClockState& st = State();
  if (!st.test) return DateTime::SystemUtcNow().ToLocalTime();
  // Set at game time 10 and read at 12.5, this adds 2.5 seconds; fmax keeps a game time below
  // setAtGameTime from moving the clock back.
  const double passed = std::fmax(0.0, Time::time - st.setAtGameTime);
  const int64_t ticks = st.testUtcTicks + static_cast<int64_t>(passed * DateTime::kTicksPerSecond);
  return DateTime::FromUtcTicks(ticks, DateTimeKind::Utc).ToLocalTime();
}

void DeviceClock::SetForTest(const DateTime& localTime) {
  DeviceClockState& st = State();
  st.test = true;
  st.testUtcTicks = localTime.ToUniversalTime().UtcTicks();
  st.setAtGameTime = Time::time;
}

bool DeviceClock::IsTestTime() { return State().test; }

void DeviceClock::ClearTest() { State() = DeviceClockState{}; }

}  // namespace tv
