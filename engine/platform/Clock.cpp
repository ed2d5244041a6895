#include "engine/platform/Clock.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/platform/PrefStore.h"

namespace tv {

namespace {

struct ClockState {
  std::mutex mu;
  // Manual clock.
  bool testMode = false;
  int64_t testTicks = 0;
  // Real clock.
  std::function<DateTime()> wallSource;
  std::function<int64_t()> monoSource;
  std::function<std::string()> bootIdSource;
  bool anchored = false;
  bool bootChecked = false;  // the store's reading of this boot has been looked at since the start
  int64_t wallAtStart = 0;   // UTC ticks
  int64_t monoAtStart = 0;   // ns
  int64_t offsetTicks = 0;   // from Advance on the real clock
  int64_t floorTicks = 0;    // latest time returned or seen in the store
  uint64_t loadedGeneration = UINT64_MAX;
  int64_t persistedTicks = -1;
};

ClockState& State() {
  static ClockState s;
  return s;
}

int64_t SystemMonotonicNs() {
  timespec ts{};
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

std::string SystemBootId() {
  std::FILE* f = std::fopen("/proc/sys/kernel/random/boot_id", "r");
  if (!f) return "";
  char buf[64] = {0};
  const bool ok = std::fgets(buf, sizeof buf, f) != nullptr;
  std::fclose(f);
  std::string id = ok ? buf : "";
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  return id;
}

int64_t ParseTicks(const std::string& s) {
  int64_t v = -1;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0 || v > DateTime::kMaxTicks) return -1;
  return v;
}

int64_t ParseNumber(const std::string& s) {
  int64_t v = -1;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0 ? -1 : v;
}

int64_t RealUtcTicks(ClockState& st) {
  PrefStore& store = PrefStore::Instance();
  const int64_t mono = st.monoSource ? st.monoSource() : SystemMonotonicNs();
  if (!st.anchored) {
    st.wallAtStart = (st.wallSource ? st.wallSource() : DateTime::SystemUtcNow()).UtcTicks();
    st.monoAtStart = mono;
    st.anchored = true;
    st.bootChecked = false;
  }
  // A store opened (or reopened) since the last reading may remember a later time.
  const uint64_t gen = store.Generation();
  if (gen != st.loadedGeneration) {
    st.loadedGeneration = gen;
    st.persistedTicks = -1;
    if (store.IsOpen()) {
      const int64_t seen = ParseTicks(store.GetString(Clock::kLastSeenKey));
      if (seen > st.floorTicks) st.floorTicks = seen;
      // Within one boot of the machine the game's time runs on the boot-time clock from the
      // last time it saw, whatever the wall clock says now: winding the clock forward between
      // starts gains nothing. After a reboot the wall clock is read again (never going back).
      const int64_t seenMono = ParseNumber(store.GetString(Clock::kLastSeenMonoKey));
      const std::string boot = st.bootIdSource ? st.bootIdSource() : SystemBootId();
      if (!st.bootChecked && seen >= 0 && seenMono >= 0 && seenMono <= mono && !boot.empty() &&
          store.GetString(Clock::kLastSeenBootKey) == boot) {
        st.wallAtStart = seen + (mono - seenMono) / 100 - (mono - st.monoAtStart) / 100 - st.offsetTicks;
      }
      st.bootChecked = true;
    }
  }
  int64_t now = st.wallAtStart + (mono - st.monoAtStart) / 100 + st.offsetTicks;
  if (now < st.floorTicks) {
    // The wall clock was behind a time already seen: carry on from that time instead.
    st.wallAtStart += st.floorTicks - now;
    now = st.floorTicks;
  }
  now = now > DateTime::kMaxTicks ? DateTime::kMaxTicks : now;
  st.floorTicks = now;
  if (store.IsOpen() && (st.persistedTicks < 0 || now - st.persistedTicks >= DateTime::kTicksPerSecond)) {
    // The time, the boot-time clock reading it goes with and the boot: kept together.
    store.SetString(Clock::kLastSeenKey, std::to_string(now));
    store.SetString(Clock::kLastSeenMonoKey, std::to_string(mono));
    store.SetString(Clock::kLastSeenBootKey, st.bootIdSource ? st.bootIdSource() : SystemBootId());
    st.persistedTicks = now;
  }
  return now;
}

}  // namespace

DateTime Clock::UtcNow() {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  if (st.testMode) return DateTime::FromUtcTicks(st.testTicks, DateTimeKind::Utc);
  return DateTime::FromUtcTicks(RealUtcTicks(st), DateTimeKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetTestTime(const DateTime& t) {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.testMode = true;
  st.testTicks = t.UtcTicks();
}

void Clock::Advance(double seconds) {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  if (st.testMode) {
    st.testTicks = DateTime::FromUtcTicks(st.testTicks).AddSeconds(seconds).UtcTicks();
    return;
  }
  // Bounded far beyond any date, so the sum below cannot overflow.
  const double ticks = seconds * DateTime::kTicksPerSecond;
  const double bound = static_cast<double>(DateTime::kMaxTicks);
  const double clamped = ticks > bound ? bound : (ticks < -bound ? -bound : ticks);
  if (clamped != clamped) return;  // NaN
  st.offsetTicks += static_cast<int64_t>(std::llround(clamped));
  if (st.offsetTicks > DateTime::kMaxTicks) st.offsetTicks = DateTime::kMaxTicks;
  if (st.offsetTicks < -DateTime::kMaxTicks) st.offsetTicks = -DateTime::kMaxTicks;
}

bool Clock::IsTestTime() {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  return st.testMode;
}

void Clock::ClearTest() {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.testMode = false;
  st.testTicks = 0;
  st.offsetTicks = 0;
  st.wallSource = nullptr;
  st.monoSource = nullptr;
  st.bootIdSource = nullptr;
  st.anchored = false;
}

void Clock::SetWallClockSourceForTest(std::function<DateTime()> source) {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.wallSource = std::move(source);
}

void Clock::SetBootIdSourceForTest(std::function<std::string()> bootId) {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.bootIdSource = std::move(bootId);
}

void Clock::SetMonotonicSourceForTest(std::function<int64_t()> nanoseconds) {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.monoSource = std::move(nanoseconds);
  st.anchored = false;
}

void Clock::Restart() {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.anchored = false;
  st.loadedGeneration = UINT64_MAX;
}

void Clock::ResetForTest() {
  ClockState& st = State();
  std::lock_guard<std::mutex> lock(st.mu);
  st.anchored = false;
  st.floorTicks = 0;
  st.offsetTicks = 0;
  st.loadedGeneration = UINT64_MAX;
  st.persistedTicks = -1;
}

}  // namespace tv
