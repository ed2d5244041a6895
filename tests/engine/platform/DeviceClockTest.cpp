#include "engine/platform/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

using tv::DateTime;
using tv::DeviceClock;

namespace {

class DeviceClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeviceClock::ClearTest();
    savedTime = tv::Time::time;
  }
  void TearDown() override {
    DeviceClock::ClearTest();
    tv::Clock::ClearTest();
    tv::Time::time = savedTime;
  }
  double savedTime = 0;
};

// The device clock is the phone's as the player set it: the game's own clock, held at a
// manual time here, does not move it.
TEST_F(DeviceClockTest, ReadsTheSystemClockNotTheGamesClock) {
  tv::Clock::SetTestTime(DateTime::FromCivil(2001, 1, 1, 3, 0));
  const double off = DeviceClock::Now().SecondsSince(DateTime::SystemUtcNow());
  EXPECT_LT(std::abs(off), 5.0);
  EXPECT_NE(DeviceClock::Now().Year(), 2001);
}

TEST_F(DeviceClockTest, AFixedTimeRunsOnWithGameTime) {
  tv::Time::time = 100;
  DeviceClock::SetForTest(DateTime::FromCivil(2026, 3, 4, 9, 5));
  EXPECT_TRUE(DeviceClock::IsTestTime());
  EXPECT_EQ(DeviceClock::Now().Hour(), 9);
  EXPECT_EQ(DeviceClock::Now().Minute(), 5);
  tv::Time::time = 100 + 61;
  EXPECT_EQ(DeviceClock::Now().Minute(), 6);
  tv::Time::time = 100 + 3 * 3600;
  EXPECT_EQ(DeviceClock::Now().Hour(), 12);
  DeviceClock::ClearTest();
  EXPECT_FALSE(DeviceClock::IsTestTime());
}

}  // namespace
