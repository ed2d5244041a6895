// The reward screens through the real advert facade and its stand-in network.
#include "RewardsFixture.h"
#include "rewards/DailyReward.h"
#include "services/AdManager.h"
#include "services/AdNetwork.h"
#include "services/AdVideoOverlay.h"
#include "services/AnalyticsManager.h"
#include "ui/popups/DailyRewardPanel.h"

namespace {

// Runs the daily claim with videos that pass through AdManager and AdNetwork, so the reward
// depends on a video being loaded, shown and closed. SetUp resets the static advert and analytics
// state before InstallRewards; TearDown clears the world and then resets that state again, so
// nothing carries over into the next test. Both tests wait for analytics and let the load time
// pass before they move the clock and open the daily panel.
class RewardAdsTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    AdNetwork::ResetForTests();
    AdManager::ResetForTests();
    AnalyticsManager::ResetForTests();
    InstallRewards();  // videos go through AdManager, not the test's stand-in
  }
  void TearDown() override {
    tv::World::Get().Clear();
    AdNetwork::ResetForTests();
    AdManager::ResetForTests();
    AnalyticsManager::ResetForTests();
    RewardsTest::TearDown();
  }
};

TEST_F(RewardAdsTest, TheDailyDoubleClaimPaysWhenTheVideoIsWatchedAndNotBefore) {
  Boot();
  ASSERT_TRUE(AnalyticsManager::Instance()->WaitForInit());
  ASSERT_NE(AdManager::Instance(), nullptr);
  Step();
  // Runs 0.2 s past the load time, so a video is ready before the button is tapped.
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 2, 9, 0, 0));
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  DailyRewardPanel* panel = DailyRewardPanel::instance.get();
  StepSeconds(0.6f);
  Tap(panel->claimVideoBtn.get());
  ASSERT_TRUE(AdNetwork::IsShowing());
  EXPECT_EQ(DataManager::Hint(), 2) << "nothing before the video ends";
  StepSeconds(AdNetwork::VideoSeconds() + 0.1f);
  // The amount is checked after the close: 2 starting hints plus 1 x 2 makes 4.
  AdNetwork::CurrentVideo()->OnClickClose();
  EXPECT_EQ(DataManager::Hint(), 2 + 2) << "day 1 pays 1, doubled";
  EXPECT_FALSE(DataManager::CanClaimDailyRewardToday());
}

TEST_F(RewardAdsTest, NoVideoLeavesTheClaimOpen) {
  // Set before Boot, so the whole run has no video to offer.
  SetAdSimulation("nofill");
  Boot();
  ASSERT_TRUE(AnalyticsManager::Instance()->WaitForInit());
  Step();
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 2, 9, 0, 0));
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  StepSeconds(0.6f);
  Tap(DailyRewardPanel::instance->claimVideoBtn.get());
  EXPECT_EQ(Message(), Localization::Get("s_AdFailed"));
  EXPECT_TRUE(DataManager::CanClaimDailyRewardToday());
  EXPECT_EQ(DataManager::Hint(), 2);
}

}  // namespace
