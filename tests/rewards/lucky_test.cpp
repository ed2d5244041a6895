// The lucky box at the end of levels and the lucky button inside them.
#include "RewardsFixture.h"
#include "core/TimeManager.h"
#include "rewards/RewardLucky.h"
#include "ui/popups/RewardLuckyBox.h"
#include "ui/popups/RewardReceivedBox.h"

namespace {

class LuckyTest : public RewardsTest {
 protected:
  RewardLuckyBox* Box() const { return RewardLuckyBox::instance.get(); }
  bool BoxOpen() const { return Active(Box()) && !Box()->IsClosing(); }
};

TEST_F(LuckyTest, DrawTableEdges) {
  RewardLuckyData d;
  d.lsItem = {{0, false, 99}, {1, true, 0}};
  for (int i = 0; i < 200; ++i) ASSERT_FALSE(d.GetItem().isWatchVideo) << "a chance of 99 always gives entry 0";
  d.lsItem[0].chance = -1;
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(d.GetItem().isWatchVideo) << "a chance of -1 always gives entry 1";
}

TEST_F(LuckyTest, HighestLevelFiveOffersTheFreeClaimOnce) {
  Boot();
  PlayFrom(5);
  Solve();
  ASSERT_TRUE(BoxOpen());
  EXPECT_TRUE(Active(Box()->btnClaim.get()));
  EXPECT_FALSE(Active(Box()->btnWatchVideo.get()));
  EXPECT_FALSE(Active(Box()->hintRandomObj.get()));
  StepSeconds(0.6f);
  Tap(Box()->btnClaim.get());
  EXPECT_EQ(DataManager::Hint(), 3);
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(Box()));
  // The next level right away: 210 s have not passed since the box opened.
  RewardReceivedBox::instance->CloseCurrentBox();
  PlayFrom(6);
  Solve();
  EXPECT_FALSE(BoxOpen());
  // After more than 210 s the ordinary box opens.
  tv::Clock::Advance(211);
  PlayFrom(7);
  Solve();
  EXPECT_TRUE(BoxOpen());
  EXPECT_TRUE(Active(Box()->hintRandomObj.get()));
  EXPECT_NE(Active(Box()->btnClaim.get()), Active(Box()->btnWatchVideo.get())) << "exactly one offer";
}

TEST_F(LuckyTest, TheFirstLuckyVideoOfADayPaysThree) {
  Boot();
  Box();  // none yet
  RewardLuckyBox* box = RewardLuckyBox::Setup();
  ASSERT_NE(box, nullptr);
  box->luckyData.lsItem = {{0, false, -1}, {1, true, 0}};  // always the video
  box->ShowEndGame();
  StepSeconds(0.6f);
  Tap(box->btnWatchVideo.get());
  EXPECT_EQ(DataManager::Hint(), 2 + 3);
  EXPECT_EQ(LogCount("Claim watch ad"), 1);
  // Within the same 24 hours the draw decides: here set to always pay 1.
  GameHooks::Get().rewardInt = [](const std::string& k, int def) {
    return k == "percent_3_lucky_box" ? 0 : k == "percent_2_lucky_box" ? -1 : def;
  };
  tv::Clock::Advance(3600);
  EXPECT_EQ(RewardLuckyBox::DrawVideoHints(), 1);
  GameHooks::Get().rewardInt = nullptr;
  for (int i = 0; i < 50; ++i) {
    const int n = RewardLuckyBox::DrawVideoHints();
    ASSERT_TRUE(n >= 1 && n <= 3) << n;
  }
  // A day after the last maximum, the next one pays 3 again.
  tv::Clock::Advance(86400);
  EXPECT_EQ(RewardLuckyBox::DrawVideoHints(), 3);
}

// On a running clock (every reading a little later than the last) a fresh install's missing
// "last time" is a whole day ago: the first video of the day pays 3.
TEST_F(LuckyTest, OnARunningClockTheFirstVideoOfAFreshInstallPaysThree) {
  tv::Clock::ClearTest();
  tv::Clock::ResetForTest();
  int64_t ns = 1'000'000'000;
  tv::Clock::SetWallClockSourceForTest([] { return tv::DateTime::FromCivil(2024, 6, 1, 9, 30, 0); });
  tv::Clock::SetMonotonicSourceForTest([&ns] { return ns += 1'000'000; });  // 1 ms a reading
  EXPECT_EQ(RewardLuckyBox::DrawVideoHints(), 3);
  tv::Clock::ClearTest();
  tv::Clock::ResetForTest();
}

TEST_F(LuckyTest, AFailedVideoKeepsTheBoxOpen) {
  Boot();
  RewardLuckyBox* box = RewardLuckyBox::Setup();
  box->luckyData.lsItem = {{0, false, -1}, {1, true, 0}};
  box->ShowEndGame();
  StepSeconds(0.6f);
  videoOk = false;
  Tap(box->btnWatchVideo.get());
  EXPECT_EQ(Message(), Localization::Get("s_AdFailed"));
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_TRUE(BoxOpen());
}

TEST_F(LuckyTest, TheButtonSlidesInAtLevelEightAfter210Seconds) {
  // Level 9 plays question 88.
  std::vector<int> q;
  for (int i = 1; i <= 12; ++i) q.push_back(i == 9 ? 88 : i);
  Boot(12, q);
  struct Case {
    int level;
    int secondsSinceClaim;  // -1: never claimed
    bool shows;
  };
  const Case cases[] = {
      {7, -1, false},   // below level 8
      {8, -1, true},
      {9, -1, false},   // never on question 88
      {10, 209, false},
      {10, 210, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.secondsSinceClaim));
    if (c.secondsSinceClaim >= 0)
      RewardLuckyGame::SetLAST_TIME_REWARDED(tv::Clock::Now().AddSeconds(-c.secondsSinceClaim));
    else
      tv::PrefStore::Instance().DeleteKey(StringHelper::LAST_TIME_CLAIMED_LUCKY_REWARD);
    PlayFrom(c.level);
    RewardLuckyGame* lucky = RewardLuckyGame::Instance(false);
    ASSERT_NE(lucky, nullptr);
    StepSeconds(3.4f);
    EXPECT_FALSE(lucky->Shown());
    StepSeconds(0.2f);
    EXPECT_EQ(lucky->Shown(), c.shows);
  }
}

TEST_F(LuckyTest, ClaimThroughTheButtonHidesItAndRemembersTheTime) {
  Boot();
  PlayFrom(9);
  RewardLuckyGame* lucky = RewardLuckyGame::Instance(false);
  ASSERT_NE(lucky, nullptr);
  StepSeconds(3.6f + 0.6f + 0.5f + 1.1f);  // in, the pause, the hand's way
  ASSERT_TRUE(lucky->Shown());
  EXPECT_NEAR(lucky->handObj->localPosition().x, RewardLuckyGame::kHandEndX, 1.f);
  // The hand points at the button without covering its label.
  auto box2 = [](tv::Transform* t) {
    tv::Vec3 c[4];
    t->GetWorldCorners(c);
    tv::Vec2 lo{c[0].x, c[0].y}, hi = lo;
    for (const tv::Vec3& p : c) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    return std::pair{lo, hi};
  };
  tv::Transform* label = lucky->rewardBtn->transform()->Find("Label");
  ASSERT_NE(label, nullptr);
  auto [hLo, hHi] = box2(lucky->handObj.get());
  auto [lLo, lHi] = box2(label);
  EXPECT_TRUE(hHi.x <= lLo.x || lHi.x <= hLo.x || hHi.y <= lLo.y || lHi.y <= hLo.y) << "the hand covers the label";
  Tap(lucky->rewardBtn.get());
  RewardLuckyBox* box = Box();
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(box->luckyPosition, RewardLuckyBox::LuckyPosition::InGame);
  box->luckyData.lsItem = {{0, false, 99}, {1, true, 0}};
  box->ShowRewardNotEndGame([lucky] { lucky->ClaimReward(); });
  StepSeconds(0.6f);
  const tv::DateTime opened = DataManager::TimeOpenRewardLucky();
  Tap(box->btnClaim.get());
  EXPECT_EQ(DataManager::Hint(), 3);
  EXPECT_FALSE(lucky->Shown());
  EXPECT_EQ(TimeManager::CaculateTime(RewardLuckyGame::LAST_TIME_REWARDED(), tv::Clock::Now()), 0);
  EXPECT_EQ(TimeManager::CaculateTime(DataManager::TimeOpenRewardLucky(), opened), 0) << "the in-level box leaves it";
}

}  // namespace
