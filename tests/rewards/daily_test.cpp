// The daily reward: once per calendar day, the seven-day cycle, claims and the double claim.
#include "RewardsFixture.h"
#include "rewards/DailyReward.h"
#include "ui/popups/DailyRewardPanel.h"
#include "ui/popups/RewardReceivedBox.h"

namespace {

// Tests the daily reward under a clock that is set by hand. ShowDailyReward compares calendar
// days, and on a new day it moves the stored card index on and opens the panel; the panel then
// grants the card through its claim, video or close button. The index counts from 0, so index 2 is
// the card labelled Day 3, and -1 means that no card is current. Tests set the clock before the
// check and let the panel's opening time pass before they tap.
class DailyTest : public RewardsTest {
 protected:
  DailyRewardPanel* Panel() const { return DailyRewardPanel::instance.get(); }
  bool Open() const { return Active(Panel()) && !Panel()->IsClosing(); }
  // Closing the panel here is not a tap on closeBtn, which claims the reward. The wait lets the
  // closing finish before the next check of the day.
  void CloseAll() {
    if (Panel()) Panel()->CloseCurrentBox();
    if (RewardReceivedBox::instance) RewardReceivedBox::instance->CloseCurrentBox();
    StepSeconds(0.6f);
  }
  // The civil time is read in the current zone, so a ScopedTimeZone in force changes the moment
  // this sets.
  void At(int y, int mo, int d, int h = 10) { tv::Clock::SetTestTime(tv::DateTime::FromCivil(y, mo, d, h, 0, 0)); }
  // One day: the check, then the card of the day claimed from the panel.
  void ClaimToday() {
    ASSERT_TRUE(DailyReward::ShowDailyReward());
    StepSeconds(0.6f);
    Tap(Panel()->claimNowBtn.get());
    CloseAll();
  }
};

TEST_F(DailyTest, OncePerCalendarDayAndTheYearTurnCounts) {
  Boot();
  At(2024, 12, 31, 23);
  EXPECT_TRUE(DailyReward::ShowDailyReward()) << "the first day after a fresh install";
  EXPECT_TRUE(Open());
  EXPECT_EQ(DataManager::DailyRewardID(), 0);
  CloseAll();
  // 23:00 becomes 23:30, still 31 December; the 40 minutes further down lead to 00:10 of the new
  // year.
  tv::Clock::Advance(30 * 60);
  EXPECT_FALSE(DailyReward::ShowDailyReward()) << "the same day again";
  EXPECT_FALSE(Open());
  tv::Clock::Advance(40 * 60);  // 1 January, 00:10
  EXPECT_TRUE(DailyReward::ShowDailyReward());
  EXPECT_EQ(DataManager::DailyRewardID(), 1);
}

// Moving the device to a zone where it is already tomorrow makes no new day: days are counted
// in the zone of the last claim.
TEST_F(DailyTest, AnotherTimeZoneMakesNoNewDay) {
  // In these POSIX zone strings the sign is reversed: JST-9 lies nine hours ahead of UTC, so 22:00
  // here is 07:00 of the next day there.
  ScopedTimeZone london("UTC0");
  Boot();
  At(2024, 6, 3, 22);
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  CloseAll();
  {
    ScopedTimeZone tokyo("JST-9");  // 07:00 on 4 June there
    EXPECT_FALSE(DailyReward::ShowDailyReward());
  }
  At(2024, 6, 4, 0);  // midnight in the zone of the claim
  // One minute past midnight UTC, only about two hours after the claim: the date decides, not the
  // time elapsed.
  tv::Clock::Advance(60);
  EXPECT_TRUE(DailyReward::ShowDailyReward());
}

TEST_F(DailyTest, TheCycleRunsSevenCardsThenStartsAgain) {
  Boot();
  // Hints paid by cards 0 to 6, 12 in all, so a full cycle takes the starting 2 to 14.
  const int values[7] = {1, 1, 2, 1, 2, 2, 3};
  int hints = DataManager::Hint();
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    At(2024, 3, 10 + day);
    ClaimToday();
    hints += values[day];
    EXPECT_EQ(DataManager::Hint(), hints);
    // The day check has already advanced the index, and claiming cards 0 to 5 leaves it there.
    // Card 6 resets it to -1, which is why the next new day gives 0.
    EXPECT_EQ(DataManager::DailyRewardID(), day == 6 ? -1 : day) << "claiming card 6 stores -1";
    EXPECT_FALSE(DataManager::CanClaimDailyRewardToday());
  }
  At(2024, 3, 17);
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  EXPECT_EQ(DataManager::DailyRewardID(), 0);
  EXPECT_EQ(Panel()->Claimable(), Panel()->lsDailyRewardItems[0].get());
  for (int i = 1; i < 7; ++i) EXPECT_EQ(Panel()->lsDailyRewardItems[i]->state, StateRewardItem::NOT_CLAIM);
}

TEST_F(DailyTest, ASeventhCardLeftUnclaimedGivesADayWithoutAClaim) {
  Boot();
  // An index of 5 makes the next new day card 6, the last one.
  tv::PrefStore::Instance().SetInt(StringHelper::DAILY_REWARD_ID, 5);
  At(2024, 5, 1);
  ASSERT_TRUE(DailyReward::ShowDailyReward());  // card 6 claimable, left alone
  EXPECT_EQ(Panel()->Claimable(), Panel()->lsDailyRewardItems[6].get());
  EXPECT_FALSE(Active(Panel()->comeBackObj.get()));
  Panel()->CloseCurrentBox();
  StepSeconds(0.6f);
  At(2024, 5, 2);
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  // After an unclaimed card 6 the new day wraps the index to -1 instead of 0, so no card matches
  // and there is nothing to claim until a later day.
  EXPECT_EQ(DataManager::DailyRewardID(), -1);
  EXPECT_EQ(Panel()->Claimable(), nullptr);
  EXPECT_FALSE(Active(Panel()->claimNowBtn.get()));
  EXPECT_TRUE(Active(Panel()->comeBackObj.get())) << "the panel says why there is no button";
  const int hints = DataManager::Hint();
  StepSeconds(0.6f);
  Tap(Panel()->closeBtn.get());
  EXPECT_EQ(DataManager::Hint(), hints) << "closing grants nothing";
}

TEST_F(DailyTest, DoubleClaimByVideoOnDayThree) {
  Boot();
  // The check moves index 1 to 2, the third card, worth 2 hints; doubled it pays 4, so 2 becomes
  // 6.
  tv::PrefStore::Instance().SetInt(StringHelper::DAILY_REWARD_ID, 1);
  At(2024, 5, 1);
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  DailyRewardItem* card = Panel()->Claimable();
  ASSERT_EQ(card, Panel()->lsDailyRewardItems[2].get());
  EXPECT_EQ(card->txtValue->text, "x2");
  EXPECT_EQ(card->txtName->text, "Day 3");
  StepSeconds(0.6f);
  videoOk = false;
  Tap(Panel()->claimVideoBtn.get());
  EXPECT_EQ(Message(), Localization::Get("s_AdFailed"));
  EXPECT_EQ(Panel()->Claimable(), card) << "still claimable";
  // The failure message has to be closed before the panel is tapped again.
  ConfirmBox::instance->CloseCurrentBox();
  StepSeconds(0.6f);
  videoOk = true;
  Tap(Panel()->claimVideoBtn.get());
  EXPECT_EQ(DataManager::Hint(), 2 + 4);
  EXPECT_EQ(card->state, StateRewardItem::CLAIMED);
  EXPECT_EQ(RewardReceivedBox::instance->rewardsPool.at(0)->valueReward_Txt->text, "4");
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(Panel())) << "the claim closes the panel";
}

TEST_F(DailyTest, ClosingThePanelClaimsTheNormalAmountOnce) {
  Boot();
  At(2024, 5, 1);
  ASSERT_TRUE(DailyReward::ShowDailyReward());
  StepSeconds(0.6f);
  Tap(Panel()->closeBtn.get());
  EXPECT_EQ(DataManager::Hint(), 3);
  EXPECT_EQ(DataManager::DailyRewardID(), 0);
  CloseAll();
  // Setup skips the day check, so the index stays at 0 and the panel opens on a card already
  // claimed.
  DailyRewardPanel::Setup();  // the home scene's daily button on the same day
  StepSeconds(0.6f);
  EXPECT_EQ(Panel()->Claimable(), nullptr);
  EXPECT_EQ(Panel()->lsDailyRewardItems[0]->state, StateRewardItem::CLAIMED);
  // The same button that paid 1 hint above now adds nothing, because no card is claimable.
  Tap(Panel()->closeBtn.get());
  EXPECT_EQ(DataManager::Hint(), 3);
}

TEST_F(DailyTest, ReachingLevelThreeChecksTheDay) {
  Boot();
  At(2024, 5, 1);
  PlayFrom(3);
  Solve();
  EXPECT_TRUE(Open());
}

}  // namespace
