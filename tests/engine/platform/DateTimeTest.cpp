/*
 * Checks the conversions of a date and time between civil fields, UTC ticks, a tagged 64-bit
 * number and readable text, in both directions and with bad input. Equality looks at the instant
 * and not at the kind, so a value read back can be compared with its source even under another
 * zone. Tests that build local times set a fixed zone first, since the host's own zone would
 * change the expected hours.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "tests/core/TempDir.h"

using tv::DateTime;
using tv::DateTimeKind;

namespace {
// Fixed +03:30, no daylight saving.
constexpr const char* kPlus0330 = "<+0330>-3:30";
// Central Europe with daylight saving.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
}  // namespace

TEST(DateTimeTest, UnixEpochTickTextRoundTrips) {
  const DateTime epoch = DateTime::FromCivil(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(epoch.UtcTicks(), DateTime::kUnixEpochTicks);
  // The top two bits carry the kind and the lower 62 the UTC ticks. For UTC bit 62 is set:
  // 621355968000000000 ticks plus 4611686018427387904 give this text.
  EXPECT_EQ(epoch.ToTickText(), "5233041986427387904");
  auto back = DateTime::ParseTickText("5233041986427387904");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, epoch);
  EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back->Year(), 1970);
}

TEST(DateTimeTest, LocalTickDateHoldsTheUtcInstantAndIsNegative) {
  ScopedTimeZone tz(kPlus0330);
  const DateTime local = DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 250, DateTimeKind::Local);
  const int64_t bin = local.ToBinary();
  EXPECT_LT(bin, 0);
  // A local value has the top bit set, hence the negative number; the mask drops both kind bits.
  // 14:07:09 at +03:30 is held as 10:37:09 UTC.
  const int64_t utcTicks = static_cast<int64_t>(static_cast<uint64_t>(bin) & ((uint64_t{1} << 62) - 1));
  EXPECT_EQ(utcTicks, DateTime::FromCivil(2024, 3, 5, 10, 37, 9, 250, DateTimeKind::Utc).UtcTicks());
  auto back = DateTime::ParseTickText(local.ToTickText());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
  EXPECT_EQ(back->Hour(), 14);
  EXPECT_EQ(back->Minute(), 7);
  EXPECT_EQ(back->Millisecond(), 250);
  EXPECT_EQ(*back, local);
}

// The whole text has to be one number that fits 64 bits, so a trailing letter, a leading space or
// twenty nines fail.
TEST(DateTimeTest, BadTickTextIsRejected) {
  for (const char* text : {"", "abc", "5233041986427387904x", " 5233041986427387904", "99999999999999999999",
                           "-1" /* both kind bits set */})
    EXPECT_FALSE(DateTime::ParseTickText(text)) << text;
}

TEST(DateTimeTest, CivilFields) {
  // Day of year counts from 1, day of week from 0 for Sunday: 29 February 2024 is 31 + 29 = 60.
  struct Case { int y, mo, d, h, mi, s; int doy, dow; };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 1, 1},            // a Monday
      {2024, 2, 29, 13, 45, 30, 60, 4},    // leap day, Thursday
      {2023, 12, 31, 23, 59, 59, 365, 0},  // Sunday
      {2000, 3, 1, 6, 0, 0, 61, 3},        // century leap year
      {9999, 12, 31, 23, 59, 59, 365, 5},
  };
  for (const Case& c : cases) {
    const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, 0, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.DayOfYear(), c.doy) << c.y;
    EXPECT_EQ(t.DayOfWeek(), c.dow) << c.y;
  }
  EXPECT_FALSE(DateTime::TryFromCivil(2023, 2, 29));
  EXPECT_FALSE(DateTime::TryFromCivil(2024, 13, 1));
  EXPECT_FALSE(DateTime::TryFromCivil(0, 1, 1));
  EXPECT_FALSE(DateTime::TryFromCivil(2024, 1, 1, 24));
}

TEST(DateTimeTest, ArithmeticComparesInstantsAndSaturates) {
  ScopedTimeZone tz(kBerlin);
  const DateTime a = DateTime::FromCivil(2024, 3, 30, 12, 0, 0, 0, DateTimeKind::Local);
  // Across the spring-forward night a local day is 23 hours.
  const DateTime b = DateTime::FromCivil(2024, 3, 31, 12, 0, 0, 0, DateTimeKind::Local);
  EXPECT_DOUBLE_EQ(b.SecondsSince(a), 23 * 3600.0);
  // AddDays adds 24 elapsed hours, not a calendar day: noon at +01:00 is 11:00 UTC, which a day
  // later reads 13:00 at +02:00.
  EXPECT_EQ(a.AddDays(1).Hour(), 13);
  EXPECT_EQ(a.ToUniversalTime(), a);
  EXPECT_LT(a, b);
  EXPECT_EQ(a.AddSeconds(90.5).SecondsSince(a), 90.5);
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e30), DateTime::MaxValue());
}

TEST(DateTimeTest, TextDateIsLocalToTheSecondWithOffset) {
  ScopedTimeZone tz(kPlus0330);
  const DateTime t = DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 999, DateTimeKind::Local);
  EXPECT_EQ(t.ToText(), "2024-03-05 14:07:09 +03:30");
  EXPECT_EQ(t.ToUniversalTime().ToText(), "2024-03-05 10:37:09 +00:00");
  auto back = DateTime::ParseText(t.ToText());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.TicksSince(*back), 999 * 10'000);  // only the fraction is lost
  // Without the offset the text is read as local time; with another offset, as that instant.
  EXPECT_EQ(*DateTime::ParseText("2024-03-05 14:07:09"), *back);
  EXPECT_EQ(*DateTime::ParseText("2024-03-05 10:37:09 +00:00"), *back);
  EXPECT_EQ(*DateTime::ParseText("2024-03-05 05:37:09 -05:00"), *back);
}

TEST(DateTimeTest, TextDateKeepsTheMomentAcrossAZoneChange) {
  std::string text;
  DateTime written;
  {
    ScopedTimeZone tz(kBerlin);
    // 02:30 comes at 00:30 UTC (+02:00) and again at 01:30 UTC (+01:00); the offset in the text
    // settles which one is meant.
    written = DateTime::FromCivil(2024, 10, 27, 2, 30, 0, 0, DateTimeKind::Local);  // the repeated hour
    text = written.ToText();
  }
  ScopedTimeZone tz(kPlus0330);
  auto back = DateTime::ParseText(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, written);
}

// Field widths and ranges are strict: a one-digit month, 30 February, second 60, year 0 or an
// offset without its sign yields no value.
TEST(DateTimeTest, BadTextDateIsRejected) {
  for (const char* text : {"", "2024-02-30 10:00:00", "2024-3-05 10:00:00", "2024-03-05T10:00:00",
                           "2024-03-05 10:00:60", "2024-03-05 10:00:00 +3:30", "2024-03-05 10:00:00 03:30",
                           "3/5/2024 10:00:00 AM", "0000-01-01 00:00:00"})
    EXPECT_FALSE(DateTime::ParseText(text)) << text;
}
