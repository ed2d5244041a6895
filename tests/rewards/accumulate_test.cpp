// The level-complete panel's accumulated-reward bar, its claim, and the button swap.
#include "RewardsFixture.h"
#include "core/StringHelper.h"
#include "rewards/RewardAccumulate.h"
#include "ui/popups/CongratulationPanel.h"
#include "ui/popups/RewardReceivedBox.h"
#include "ui/popups/RewardShowBox.h"

namespace {

// Opens the panel directly instead of playing a level, so a test can choose the level and the
// bar's starting value freely.
class AccumulateTest : public RewardsTest {
 protected:
  // The panel for level `level`, solved at the frontier or replayed, its bar animation done.
  CongratulationPanel* Panel(int level, bool frontier = true) {
    // At the frontier the highest unlocked level is the one just solved. For a replay it lies five
    // further on: level 7 is shown with 12 unlocked, and the bar gains nothing.
    DataManager::SetLevelUnlocked(frontier ? level : level + 5);
    DataManager::SetCurrentLevel(level);
    CongratulationPanel* p = CongratulationPanel::Setup("tip");
    StepSeconds(CongratulationPanel::kBarSeconds + 0.1f);
    return p;
  }
  void Close(CongratulationPanel* p) {
    p->CloseCurrentBox();
    // Gives the box time to finish closing before a test opens the panel again.
    StepSeconds(0.6f);
  }
  static std::string Shown(CongratulationPanel* p) { return p->valuePercentReward_Txt->text; }
};

// Each frontier level adds 10 points, so level 3 stores 30, shows 30% and fills 0.3 of the bar.
// The hand and the full-bar effect must stay hidden until level 10.
TEST_F(AccumulateTest, TheTenthFrontierLevelFillsTheBarAndDrawsTheReward) {
  Boot();
  CongratulationPanel* p = nullptr;
  for (int level = 1; level <= 10; ++level) {
    p = Panel(level);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(RewardAccumulate::CurrentPercent(), level * 10.f);
    EXPECT_EQ(Shown(p), std::to_string(level * 10) + "%");
    EXPECT_NEAR(p->valueBarPercentReward_Img->fillAmount, level / 10.f, 1e-4);
    EXPECT_EQ(Active(p->handObj.get()), level == 10) << level;
    EXPECT_EQ(Active(p->effectFullPercentReward.get()), level == 10) << level;
    // The tenth panel stays open because the pulse of its chest is checked after the loop.
    if (level < 10) Close(p);
  }
  EXPECT_TRUE(tv::Tweens::IsTweening(p->boxRewardObj.get())) << "the full chest pulses";
  EXPECT_TRUE(tv::PrefStore::Instance().HasKey(StringHelper::CURRENT_VALUE_REWARD_ACCUMULATE)) << "a value was drawn";
  const int v = RewardAccumulate::CurrentValueReward();
  // The draw is random, so either value is accepted.
  EXPECT_TRUE(v == 1 || v == 2) << v;
}

TEST_F(AccumulateTest, BarSteps) {
  struct Case {
    float start;
    bool frontier;
    float stored;
    const char* shown;
    bool claimable;
  };
  const Case cases[] = {
      {95, true, 105, "100%", true},   // no clamp in the store; the display stops at 100
      {40, false, 40, "40%", false},   // a replay adds nothing
      {100, false, 100, "100%", true}, // a full bar stays claimable on replays
      {105, true, 105, "100%", true},  // and is not stepped further
      {0, true, 10, "10%", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.frontier ? " frontier" : " replay"));
    // Every case gets a fresh scene. The percent lives in the store and would carry over from the
    // case before, so it is overwritten after Boot.
    tv::World::Get().Clear();
    BaseScenes::ClearBackStack();
    Boot();
    // Must come before Panel, which applies the step: from 95 a frontier level stores 105 while
    // the text stops at 100%.
    RewardAccumulate::SetCurrentPercent(c.start);
    CongratulationPanel* p = Panel(7, c.frontier);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(RewardAccumulate::CurrentPercent(), c.stored);
    EXPECT_EQ(Shown(p), c.shown);
    EXPECT_EQ(Active(p->handObj.get()), c.claimable);
  }
}

TEST_F(AccumulateTest, ClaimByVideoGrantsTwiceAndEmptiesTheBar) {
  Boot();
  RewardAccumulate::SetCurrentPercent(100);
  // Fixes the drawn value at 1, so that the doubled grant of 2 can be told from the plain value.
  RewardAccumulate::SetCurrentValueReward(1);
  // Level 12 is at the frontier, but a full bar is not stepped again, so it stays at 100.
  CongratulationPanel* p = Panel(12);
  Tap(p->rewardBtn.get());
  RewardShowBox* show = RewardShowBox::instance.get();
  ASSERT_TRUE(Active(show));
  EXPECT_EQ(show->valueRewardTxt->text, "1");
  StepSeconds(0.6f);
  Tap(show->claimVideoBtn.get());
  EXPECT_EQ(videos, 1);
  // The player starts with 2 hints, and the video doubles the drawn 1 to 2, giving 4. The claim
  // box shows the plain 1, the received box the doubled 2.
  EXPECT_EQ(DataManager::Hint(), 2 + 2);
  EXPECT_FLOAT_EQ(RewardAccumulate::CurrentPercent(), 0);
  EXPECT_EQ(Shown(p), "0%");
  EXPECT_FALSE(Active(p->handObj.get()));
  RewardReceivedBox* got = RewardReceivedBox::instance.get();
  ASSERT_TRUE(Active(got));
  EXPECT_EQ(got->rewardsPool.at(0)->valueReward_Txt->text, "2");
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(show)) << "the claim box closed";
}

TEST_F(AccumulateTest, AFailedVideoLeavesTheBarFullAndClaimable) {
  Boot();
  RewardAccumulate::SetCurrentPercent(100);
  CongratulationPanel* p = Panel(12);
  Tap(p->rewardBtn.get());
  StepSeconds(0.6f);
  // The fixture's showRewarded reads this flag when a video is asked for, so it can be flipped in
  // the middle of a test.
  videoOk = false;
  Tap(RewardShowBox::instance->claimVideoBtn.get());
  EXPECT_EQ(Message(), Localization::Get("s_AdFailed"));
  StepSeconds(0.6f);
  Tap(ConfirmBox::instance->yesBtn.get());
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(RewardShowBox::instance.get())) << "yes closes the claim box";
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_FLOAT_EQ(RewardAccumulate::CurrentPercent(), 100);
  EXPECT_TRUE(Active(p->handObj.get()));
  // Claimed now without a video: the value never drawn is the stored default, 2.
  Tap(p->rewardBtn.get());
  StepSeconds(0.6f);
  Tap(RewardShowBox::instance->claimNowBtn.get());
  // Without a video the value is granted once: 2 + 2 = 4, where a video would have made it 6.
  EXPECT_EQ(DataManager::Hint(), 4);
  EXPECT_FLOAT_EQ(RewardAccumulate::CurrentPercent(), 0);
}

TEST_F(AccumulateTest, NextAndVideoButtonsTradePlacesEveryFifthLevelButNotOnTheFirstPanel) {
  Boot();
  CongratulationPanel* p = Panel(5);
  // Both positions are taken from the first panel, before any swap, and serve as the reference for
  // all later checks.
  const tv::Vec3 next = p->btNextLevel->transform()->localPosition();
  const tv::Vec3 video = p->btWatchAds->transform()->localPosition();
  EXPECT_NE(next.y, video.y);
  // The first showing after start: laid out as authored even on level 5.
  Close(p);
  struct Case {
    int level;
    bool swapped;
  };
  // Levels 6 and 11 each follow a swapped panel, so they also prove that the buttons return to
  // their places.
  for (const Case& c : {Case{5, true}, Case{6, false}, Case{10, true}, Case{11, false}, Case{15, true}}) {
    SCOPED_TRACE(c.level);
    p = Panel(c.level);
    EXPECT_FLOAT_EQ(p->btNextLevel->transform()->localPosition().y, c.swapped ? video.y : next.y);
    EXPECT_FLOAT_EQ(p->btWatchAds->transform()->localPosition().y, c.swapped ? next.y : video.y);
    Close(p);
  }
  // Only this one key is overridden; other keys keep their defaults. Level 10 swapped in the loop
  // above, so the delay of 0 is what stops it now.
  GameHooks::Get().rewardInt = [](const std::string& k, int def) { return k == "delay_level_mix_button_next" ? 0 : def; };
  p = Panel(10);
  EXPECT_FLOAT_EQ(p->btNextLevel->transform()->localPosition().y, next.y) << "a delay of 0 never swaps";
}

// Takes the real route through the game scene: completing the level opens the panel, and its
// button starts the next one.
TEST_F(AccumulateTest, SolvingALevelOpensThePanelWithItsTipAndNextLevelGoesOn) {
  Boot(30);
  PlayFrom(4);
  Solve();
  CongratulationPanel* p = CongratulationPanel::instance.get();
  ASSERT_TRUE(Active(p));
  EXPECT_EQ(p->txtTips->text, Localization::Get("tips_level_4"));
  StepSeconds(1.2f);
  Tap(p->btNextLevel.get());
  Step(2);
  // The level has already advanced while the panel is still closing.
  EXPECT_EQ(DataManager::CurrentLevel(), 5);
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(p));
}

TEST_F(AccumulateTest, PanelVideoGrantsOneHintAndStaysOpen) {
  Boot();
  CongratulationPanel* p = Panel(3);
  // Two rounds show that the offer can be repeated: 2 + 1 + 1 = 4 hints. The received box is
  // dismissed before the next tap.
  for (int i = 0; i < 2; ++i) {
    Tap(p->btWatchAds.get());
    RewardReceivedBox* got = RewardReceivedBox::instance.get();
    ASSERT_TRUE(Active(got));
    StepSeconds(0.6f);
    Tap(got->okBtn.get());
    StepSeconds(0.6f);
  }
  EXPECT_EQ(DataManager::Hint(), 4);
  // This fixture's LogCount compares whole lines, so the text must match exactly.
  EXPECT_EQ(LogCount("Claim watch ad"), 2);
  EXPECT_TRUE(Active(p));
  videoOk = false;
  Tap(p->btWatchAds.get());
  // A failed video here shows a different message from the claim box, which uses s_AdFailed.
  EXPECT_EQ(Message(), Localization::Get("s_TryAgain"));
}

}  // namespace
