#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/TempDir.h"
#include "engine/platform/PrefStore.h"

using tv::Clock;
using tv::DateTime;
using tv::DateTimeKind;

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tv::PrefStore::Instance().Open(dir.path()));
    Clock::ClearTest();
    Clock::ResetForTest();
    Clock::SetWallClockSourceForTest([this] { return wall; });
    Clock::SetMonotonicSourceForTest([this] { return monoNs; });
    Clock::SetBootIdSourceForTest([this] { return bootId; });
  }
  void TearDown() override {
    Clock::ClearTest();
    Clock::ResetForTest();
    tv::PrefStore::Instance().Close();
  }
  // A new start of the game after a reboot: the store is reopened and nothing is left in memory.
  void RestartGame() {
    bootId += "+";
    monoNs = 5'000'000'000;  // the monotonic clock restarts with the machine
    StartAgainSameBoot();
  }
  // The game quit and started again, the machine still running.
  void StartAgainSameBoot() {
    tv::PrefStore::Instance().Close();
    ASSERT_TRUE(tv::PrefStore::Instance().Open(dir.path()));
    Clock::ResetForTest();
  }

  TempDir dir;
  const DateTime t0 = DateTime::FromCivil(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  DateTime wall = t0;
  int64_t monoNs = 1'000'000'000;
  std::string bootId = "boot-1";
};

constexpr int64_t kSecond = 1'000'000'000;

}  // namespace

TEST_F(ClockTest, FollowsTheMonotonicClockFromTheWallClockAtStart) {
  EXPECT_EQ(Clock::UtcNow(), t0);
  EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
  monoNs += 90 * kSecond;
  EXPECT_EQ(Clock::UtcNow(), t0.AddSeconds(90));
}

TEST_F(ClockTest, SettingTheWallClockBackDoesNotMoveNowBack) {
  wall = t0.AddDays(1);
  const DateTime first = Clock::Now();
  monoNs += 10 * kSecond;
  const DateTime later = Clock::Now();
  EXPECT_EQ(later.SecondsSince(first), 10.0);

  // During the session: the change is not seen at all.
  wall = t0;
  monoNs += kSecond;
  EXPECT_EQ(Clock::Now().SecondsSince(later), 1.0);
  const DateTime lastSeen = Clock::Now();

  // After a restart with the clock still set back: time carries on from the last time seen.
  RestartGame();
  EXPECT_GE(Clock::Now(), lastSeen);
  monoNs += 3 * kSecond;
  EXPECT_GE(Clock::Now(), lastSeen.AddSeconds(3));

  // Setting it forward is taken at the next start.
  wall = t0.AddDays(3);
  RestartGame();
  EXPECT_EQ(Clock::UtcNow(), t0.AddDays(3));
}

// Winding the device clock between starts (five "days" in a real minute) moves nothing while the
// machine keeps running; only a reboot reads the wall clock again, and even then never back.
TEST_F(ClockTest, WithinOneBootStartsRunOnTheBootTimeClockWhateverTheWallClockSays) {
  EXPECT_EQ(Clock::UtcNow(), t0);
  monoNs += 10 * kSecond;
  EXPECT_EQ(Clock::UtcNow(), t0.AddSeconds(10));
  for (int day = 1; day <= 5; ++day) {
    SCOPED_TRACE(day);
    wall = t0.AddDays(day);  // the player sets the clock a day on, then starts the game again
    monoNs += 12 * kSecond;
    StartAgainSameBoot();
    EXPECT_EQ(Clock::UtcNow(), t0.AddSeconds(10 + 12 * day));
  }
  wall = t0.AddDays(-3);
  monoNs += kSecond;
  StartAgainSameBoot();
  EXPECT_EQ(Clock::UtcNow(), t0.AddSeconds(71));

  RestartGame();  // a reboot: the wall clock counts again, forward only
  EXPECT_EQ(Clock::UtcNow(), t0.AddSeconds(71));
  wall = t0.AddDays(2);
  RestartGame();
  EXPECT_EQ(Clock::UtcNow(), t0.AddDays(2));
}

TEST_F(ClockTest, ManualClockIsExactAndAdvancesByHand) {
  const DateTime t = DateTime::FromCivil(2030, 1, 2, 3, 4, 5, 0, DateTimeKind::Local);
  Clock::SetTestTime(t);
  EXPECT_TRUE(Clock::IsTestTime());
  EXPECT_EQ(Clock::Now(), t);
  Clock::Advance(86400);
  EXPECT_EQ(Clock::Now(), t.AddDays(1));
  Clock::Advance(-0.5);
  EXPECT_EQ(Clock::Now(), t.AddDays(1).AddSeconds(-0.5));
  // The manual clock leaves the store alone.
  EXPECT_FALSE(tv::PrefStore::Instance().HasKey(Clock::kLastSeenKey));
  Clock::ClearTest();
  EXPECT_FALSE(Clock::IsTestTime());
}

TEST_F(ClockTest, AdvanceOnTheRealClockAddsAnOffset) {
  const DateTime start = Clock::UtcNow();
  Clock::Advance(3600);
  EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(3600));
  // A step back cannot undo what was already seen.
  Clock::Advance(-7200);
  EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(3600));
}
