/*
 * Turns calendar fields, Unix seconds and the two saved text forms into one UTC tick count and
 * back. Civil dates pass through a day count relative to 1970-01-01, and local values get their
 * zone offset from the system's time zone data at each call instead of storing it. Thus the same
 * local value can show other fields once the device's zone changes, while its instant stays put.
 * Factories and arithmetic either clamp or refuse out-of-range results, so the stored count stays
 * within 0..kMaxTicks, which the binary form relies on.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tv {

namespace {

constexpr int64_t kEpochDays = 719'162;  // days from 0001-01-01 to 1970-01-01
// The low 62 bits hold ticks. kMaxTicks is below 2^62, so a valid count never reaches the kind
// bits.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kUtcFlag = uint64_t{1} << 62;
// This is the sign bit of the 64-bit value, which is why local values print as negative numbers.
constexpr uint64_t kLocalFlag = uint64_t{2} << 62;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

struct Civil { int64_t year; int month; int day; };

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so the leap day falls at the end and month lengths follow one
  // formula. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
  // 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, hence day
// 1, month 1; the year is 1969 plus one because January and February belong to the March-based
// year before.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1..12, as it indexes the table.
int DaysInMonth(int64_t y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Rounds toward minus infinity, unlike plain division: half a second before 1970 is -5'000'000
// ticks, which must give second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Offset of the device's time zone from UTC at a UTC instant, in seconds.
int64_t LocalOffsetAt(int64_t utcTicks) {
  const int64_t unixSeconds = FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond);
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

int64_t SatAdd(int64_t a, int64_t b) {
  int64_t r;
  // Overflow needs both operands of the same sign, so the sign of b tells which end was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// Reads exactly n digits, with no sign or space allowed; out is written only on success.
bool ParseDigits(std::string_view s, size_t pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

int64_t DateTime::ClampTicks(int64_t t) { return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t); }

DateTime DateTime::FromUtcTicks(int64_t utcTicks, DateTimeKind kind) { return DateTime(ClampTicks(utcTicks), kind); }

std::optional<DateTime> DateTime::TryFromCivil(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond, DateTimeKind kind) {
  // The month is tested before the day because DaysInMonth indexes its table with it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
  const int64_t wall = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                       second * kTicksPerSecond + int64_t{millisecond} * 10'000;
  if (kind == DateTimeKind::Utc) return DateTime(wall, kind);
  // Find the instant whose local wall time is `wall`: the offset depends on the instant, so
  // refine once; in a skipped hour the second guess lands just past the jump.
  int64_t utc = wall - LocalOffsetAt(wall) * kTicksPerSecond;
  // The first guess took the offset at `wall` as if that were UTC, which can be wrong near a clock
  // change. Say the zone goes from +1 to +2 at 01:00 UTC. Wall 01:30 first gives 23:30 the day
  // before, then 00:30 here, which is right.
  const int64_t utc2 = wall - LocalOffsetAt(utc) * kTicksPerSecond;
  // The second guess counts only if it shows `wall` again. In that zone 02:30 is skipped: the
  // second guess, 01:30 UTC, shows 03:30, so the first, 00:30 UTC, stays and shows 01:30.
  if (utc2 + LocalOffsetAt(utc2) * kTicksPerSecond == wall) utc = utc2;
  // Near year 1 a zone ahead of UTC puts the instant below zero; it becomes 0.
  return DateTime(ClampTicks(utc), kind);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
  auto d = TryFromCivil(year, month, day, hour, minute, second, millisecond, kind);
  return d ? *d : DateTime(0, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  // Plus infinity gives the last instant; minus infinity and NaN give the first.
  if (!std::isfinite(seconds)) return DateTime(seconds > 0 ? kMaxTicks : 0, kind);
  return UnixEpoch().AddSeconds(seconds).ToKind(kind);
}

DateTime DateTime::SystemUtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 ns.
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return FromUtcTicks(kUnixEpochTicks + ticks);
}

int64_t DateTime::OffsetSeconds() const { return kind_ == DateTimeKind::Local ? LocalOffsetAt(utc_) : 0; }

// Clamped again, since the offset can push the shown time past either end. The result is never
// negative, so the field getters below can use plain / and %.
int64_t DateTime::Ticks() const { return ClampTicks(utc_ + OffsetSeconds() * kTicksPerSecond); }

double DateTime::ToUnixSeconds() const { return static_cast<double>(utc_ - kUnixEpochTicks) / kTicksPerSecond; }

int DateTime::Year() const { return static_cast<int>(CivilFromDays(Ticks() / kTicksPerDay - kEpochDays).year); }
int DateTime::Month() const { return CivilFromDays(Ticks() / kTicksPerDay - kEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(Ticks() / kTicksPerDay - kEpochDays).day; }
int DateTime::Hour() const { return static_cast<int>(Ticks() % kTicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(Ticks() % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(Ticks() % kTicksPerMinute / kTicksPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(Ticks() % kTicksPerSecond / 10'000); }
int64_t DateTime::TimeOfDaySeconds() const { return Ticks() % kTicksPerDay / kTicksPerSecond; }

int DateTime::DayOfYear() const {
  const int64_t days = Ticks() / kTicksPerDay;
  const Civil c = CivilFromDays(days - kEpochDays);
  // Both day counts start at 0001-01-01, so 1 January gives 0 + 1 = 1.
  return static_cast<int>(days - (DaysFromCivil(c.year, 1, 1) + kEpochDays)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((Ticks() / kTicksPerDay + 1) % 7); }

// SatAdd guards against 64-bit overflow, then the clamp brings the sum into the calendar's range.
DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(ClampTicks(SatAdd(utc_, ticks)), kind_); }

DateTime DateTime::AddSeconds(double seconds) const {
  // The limits lie just inside the int64_t range, so llround gets only values it can represent.
  // Beyond 2^53 ticks, about 28 years, a double no longer holds every single tick.
  const double t = seconds * kTicksPerSecond;
  if (!(t > -9.2e18)) return DateTime(0, kind_);  // also NaN
  if (!(t < 9.2e18)) return DateTime(kMaxTicks, kind_);
  return AddTicks(std::llround(t));
}

// A day is a fixed 86400 seconds, so a local value carried over a daylight-saving change shows a
// different hour.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

DateTime DateTime::ToKind(DateTimeKind kind) const { return DateTime(utc_, kind); }

int64_t DateTime::ToBinary() const {
  const uint64_t flag = kind_ == DateTimeKind::Local ? kLocalFlag : kUtcFlag;
  return static_cast<int64_t>(flag | static_cast<uint64_t>(utc_));
}

std::optional<DateTime> DateTime::FromBinary(int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  switch (bits >> 62) {
    case 1:
      if (ticks > kMaxTicks) return std::nullopt;
      return DateTime(ticks, DateTimeKind::Utc);
    case 2:
      // Writers that store local values as "wall time minus offset" wrap a negative result
      // around the 62-bit range near year 1; unwrap it.
      if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
      // One hour below zero is stored as 2^62 - 36'000'000'000 and unwraps to -36'000'000'000,
      // which the next line clamps to 0. Counts between kMaxTicks and the wrapped last day are
      // refused here.
      if (ticks > kMaxTicks) return std::nullopt;
      return DateTime(ClampTicks(ticks), DateTimeKind::Local);
    case 0: {
      // No kind: a wall-clock time, read as local.
      if (ticks > kMaxTicks) return std::nullopt;
      // The wall ticks are split into fields so that TryFromCivil can find the zone offset for
      // them.
      const Civil c = CivilFromDays(ticks / kTicksPerDay - kEpochDays);
      const int64_t tod = ticks % kTicksPerDay;
      auto d = TryFromCivil(static_cast<int>(c.year), c.month, c.day, static_cast<int>(tod / kTicksPerHour),
                            static_cast<int>(tod % kTicksPerHour / kTicksPerMinute),
                            static_cast<int>(tod % kTicksPerMinute / kTicksPerSecond), 0, DateTimeKind::Local);
      if (!d) return std::nullopt;
      // TryFromCivil takes whole milliseconds, so the fraction of the second is added here to keep
      // every tick.
      return d->AddTicks(tod % kTicksPerSecond);
    }
    default:
      return std::nullopt;
  }
}

std::string DateTime::ToTickText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::ParseTickText(std::string_view text) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be one number: from_chars skips no leading space, and p != end refuses
  // trailing characters. A leading minus is accepted, as local values need it.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return FromBinary(v);
}

std::string DateTime::ToText() const {
  const int64_t off = OffsetSeconds();
  // The sign is printed separately. An offset of -12600 seconds gives 3 hours and 30 minutes,
  // printed as -03:30.
  const int64_t absOff = off < 0 ? -off : off;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %c%02d:%02d", Year(), Month(), Day(), Hour(),
                Minute(), Second(), off < 0 ? '-' : '+', static_cast<int>(absOff / 3600),
                static_cast<int>(absOff % 3600 / 60));
  return buf;
}

std::optional<DateTime> DateTime::ParseText(std::string_view s) {
  // yyyy-MM-dd HH:mm:ss[ +hh:mm]
  int y, mo, d, h, mi, se;
  // The length is 19 without an offset and 26 with one; checking it first makes the fixed indexes
  // below valid.
  if (s.size() != 19 && s.size() != 26) return std::nullopt;
  if (!ParseDigits(s, 0, 4, y) || s[4] != '-' || !ParseDigits(s, 5, 2, mo) || s[7] != '-' ||
      !ParseDigits(s, 8, 2, d) || s[10] != ' ' || !ParseDigits(s, 11, 2, h) || s[13] != ':' ||
      !ParseDigits(s, 14, 2, mi) || s[16] != ':' || !ParseDigits(s, 17, 2, se))
    return std::nullopt;
  if (s.size() == 19) return TryFromCivil(y, mo, d, h, mi, se, 0, DateTimeKind::Local);
  int oh, om;
  if (s[19] != ' ' || (s[20] != '+' && s[20] != '-') || !ParseDigits(s, 21, 2, oh) || s[23] != ':' ||
      !ParseDigits(s, 24, 2, om) || oh > 14 || om > 59)
    return std::nullopt;
  // Read as UTC only to get the wall ticks without applying the device's zone.
  auto wall = TryFromCivil(y, mo, d, h, mi, se, 0, DateTimeKind::Utc);
  if (!wall) return std::nullopt;
  const int64_t off = (int64_t{oh} * 3600 + om * 60) * (s[20] == '-' ? -1 : 1);
  // 12:00 +02:00 becomes 10:00 UTC. The text's offset is not kept: the result shows in the
  // device's own zone.
  const int64_t utc = wall->utc_ - off * kTicksPerSecond;
  // Refused rather than clamped, so a text outside the calendar does not turn into another date.
  if (utc < 0 || utc > kMaxTicks) return std::nullopt;
  return DateTime(utc, DateTimeKind::Local);
}

std::string DateTime::ToDebugString() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%07lld", Year(), Month(), Day(), Hour(), Minute(),
                Second(), static_cast<long long>(Ticks() % kTicksPerSecond));
  return buf;
}

}  // namespace tv
