/*
 * Drives the notification schedule with hand-picked times instead of a clock: a test schedules
 * entries, passes a "now" to Poll, then checks the returned count, the ids collected by the show
 * callback and the fire times left behind. The state belongs to the Notifications namespace and
 * not to an object, so the fixture resets it before and after each test. A channel must exist
 * before anything is scheduled into it, while permission matters later, when a due entry is to be
 * shown.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Notifications.h"

using namespace tv;
namespace N = tv::Notifications;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 1700000000;

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        N::ResetForTests();
        // The lambda captures the fixture, so it must not run after the test object is gone.
        N::SetShowCallback([this](const N::Notification& n) { shown.push_back(n.id); });
    }
    void TearDown() override { N::ResetForTests(); }
    std::vector<int> shown;
};

TEST_F(NotificationsTest, DailyRemindersFireOnceEachDayAndRepeat) {
    EXPECT_TRUE(N::RequestPermission());
    ASSERT_TRUE(N::CreateChannel({"default", "Reminders", "Daily reminders", 3}));
    // Three daily reminders, given out of order.
    ASSERT_TRUE(N::ScheduleRepeating(3, "default", "t3", "b3", kStart + 3 * 3600, kDay));
    ASSERT_TRUE(N::ScheduleRepeating(1, "default", "t1", "b1", kStart + 1 * 3600, kDay));
    ASSERT_TRUE(N::ScheduleRepeating(2, "default", "t2", "b2", kStart + 2 * 3600, kDay));
    ASSERT_EQ(N::Scheduled().size(), 3u);
    EXPECT_EQ(N::Scheduled().front().id, 1) << "kept in fire-time order";

    EXPECT_EQ(N::Poll(kStart), 0);
    EXPECT_EQ(N::Poll(kStart + 2 * 3600), 2);
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(N::Poll(kStart + 2 * 3600 + 1), 0) << "not shown twice";
    EXPECT_EQ(N::Scheduled().size(), 3u);
    // The last entry is id 2: the order is now id 3 at 3 h, id 1 at 25 h, id 2 at 26 h.
    EXPECT_EQ(N::Scheduled().back().fireTime, kStart + 2 * 3600 + kDay);

    // The game was closed for three days: each reminder shows once, then moves past now.
    shown.clear();
    const int64_t later = kStart + 3 * kDay + 90 * 60;
    EXPECT_EQ(N::Poll(later), 3);
    // Overdue entries show in fire-time order, not id order.
    EXPECT_EQ(shown, (std::vector<int>{3, 1, 2}));
    for (const auto& n : N::Scheduled()) EXPECT_GT(n.fireTime, later);
    // Now is day 3 plus 1.5 h, so id 1 (1 h) has passed and waits for day 4, while id 2 (2 h)
    // comes next.
    EXPECT_EQ(N::Scheduled().front().fireTime, kStart + 3 * kDay + 2 * 3600) << "the next one still due today";
    EXPECT_EQ(N::Displayed().size(), 3u) << "one entry per id in the shade";
}

TEST_F(NotificationsTest, ReplaceRefuseOneTimeAndClear) {
    N::RequestPermission();
    N::CreateChannel({"default", "Reminders", "", 3});
    EXPECT_FALSE(N::ScheduleRepeating(1, "nope", "t", "b", kStart, kDay)) << "unknown channel";
    EXPECT_FALSE(N::ScheduleRepeating(1, "default", "t", "b", kStart, -1));
    EXPECT_FALSE(N::CreateChannel({"", "x", "", 3}));

    N::ScheduleRepeating(1, "default", "old", "b", kStart, kDay);
    N::ScheduleRepeating(1, "default", "new", "b", kStart + 10, kDay);
    ASSERT_EQ(N::Scheduled().size(), 1u);
    EXPECT_EQ(N::Scheduled()[0].title, "new");

    N::Schedule({7, "default", "once", "b", kStart + 5, 0});
    // Id 1 is due at +10 since its replacement, so id 7 alone counts here.
    EXPECT_EQ(N::Poll(kStart + 5), 1);
    EXPECT_EQ(N::Scheduled().size(), 1u) << "a one-time notification leaves the schedule";

    N::CancelAllScheduled();
    EXPECT_TRUE(N::Scheduled().empty());
    EXPECT_EQ(N::Displayed().size(), 1u);
    N::ScheduleRepeating(1, "default", "t", "b", kStart + 100, kDay);
    N::CancelAll();
    EXPECT_TRUE(N::Scheduled().empty());
    EXPECT_TRUE(N::Displayed().empty());
}

TEST_F(NotificationsTest, WithoutPermissionNothingShows) {
    N::CreateChannel({"default", "Reminders", "", 3});
    ASSERT_TRUE(N::ScheduleRepeating(1, "default", "t", "b", kStart, kDay));
    EXPECT_EQ(N::Poll(kStart + 1), 0);
    EXPECT_TRUE(shown.empty());
    // An occurrence that cannot be shown is used up, not kept for when permission arrives.
    EXPECT_EQ(N::Scheduled()[0].fireTime, kStart + kDay) << "the schedule still moves on";
    bool granted = false;
    N::RequestPermission([&](bool g) { granted = g; });
    EXPECT_TRUE(granted);
    EXPECT_EQ(N::Poll(kStart + kDay), 1);
}

}  // namespace
