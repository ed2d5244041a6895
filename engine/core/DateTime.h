// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
//
// A DateTime always holds one instant (its UTC tick count); the kind only says how the civil
// fields (year, hour...) are shown: in UTC, or in the device's current time zone. Comparisons and
// differences are between instants, so a local and a UTC value of the same moment are equal.
//
// Two text forms are used by the saved player data:
//  - tick text: the decimal form of a signed 64-bit value whose low 62 bits are the UTC tick
//    count and whose top two bits are the kind (01 = UTC, 10 = local; a local value is negative).
//    1970-01-01 00:00:00 UTC is "5233041986427387904".
//  - date text: the local date and time to the second with the zone offset,
//    "yyyy-MM-dd HH:mm:ss +hh:mm" (the offset is optional when reading; without it the text is
//    taken as local time).
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

enum class DateTimeKind { Utc, Local };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01 00:00:00 UTC.
  constexpr DateTime() = default;
  // From a UTC tick count (clamped to the valid range), shown in `kind`.
  static DateTime FromUtcTicks(int64_t utcTicks, DateTimeKind kind = DateTimeKind::Utc);
  // From civil fields read in `kind` (local: the device's time zone; a time skipped by a
  // daylight-saving jump resolves to a nearby valid instant). Out-of-range fields give nullopt.
  static std::optional<DateTime> TryFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0,
                                              DateTimeKind kind = DateTimeKind::Local);
  // As TryFromCivil; invalid fields give 0001-01-01.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0, DateTimeKind kind = DateTimeKind::Local);
  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime UnixEpoch() { return FromUtcTicks(kUnixEpochTicks); }
  static DateTime MinValue() { return FromUtcTicks(0); }
  static DateTime MaxValue() { return FromUtcTicks(kMaxTicks); }
  // The system wall clock, without any correction (see tv::Clock for the game's clock).
  static DateTime SystemUtcNow();

  DateTimeKind Kind() const { return kind_; }
  bool IsLocal() const { return kind_ == DateTimeKind::Local; }
  // Ticks of the shown wall-clock time (local wall time for a local value).
  int64_t Ticks() const;
  // Ticks of the instant.
  int64_t UtcTicks() const { return utc_; }
  double ToUnixSeconds() const;
  // Offset of the shown time from UTC, in seconds (0 for UTC values).
  int64_t OffsetSeconds() const;

  DateTime ToUniversalTime() const { return FromUtcTicks(utc_, DateTimeKind::Utc); }
  DateTime ToLocalTime() const { return FromUtcTicks(utc_, DateTimeKind::Local); }
  DateTime ToKind(DateTimeKind kind) const;

  int Year() const;
  int Month() const;        // 1..12
  int Day() const;          // 1..31
  int Hour() const;         // 0..23
  int Minute() const;       // 0..59
  int Second() const;       // 0..59
  int Millisecond() const;  // 0..999
  int DayOfYear() const;    // 1..366
  int DayOfWeek() const;    // 0 = Sunday .. 6 = Saturday
  int64_t TimeOfDaySeconds() const;

  // Saturating arithmetic (the result stays within 0001-01-01 .. 9999-12-31).
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;

  // this - earlier.
  int64_t TicksSince(const DateTime& earlier) const { return utc_ - earlier.utc_; }
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(TicksSince(earlier)) / kTicksPerSecond;
  }

  bool operator==(const DateTime& o) const { return utc_ == o.utc_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return utc_ <=> o.utc_; }

  // Tick encoding (see above) and its decimal text.
  int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(int64_t value);
  std::string ToTickText() const;
  static std::optional<DateTime> ParseTickText(std::string_view text);

  // Date text "yyyy-MM-dd HH:mm:ss +hh:mm" in the value's kind (UTC values print +00:00);
  // the fraction of a second is dropped.
  std::string ToText() const;
  // Reads the date text; the result is a local value.
  static std::optional<DateTime> ParseText(std::string_view text);

  // "yyyy-MM-dd HH:mm:ss.fffffff" in the value's kind, without an offset (for logs).
  std::string ToDebugString() const;

 private:
  DateTime(int64_t utc, DateTimeKind kind) : utc_(utc), kind_(kind) {}
  static int64_t ClampTicks(int64_t t);

  int64_t utc_ = 0;
  DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace tv
