// The hint panel (text and picture hints), the offer to a player without hints, and skipping.
#include "RewardsFixture.h"
#include "ui/popups/HintPanel.h"
#include "ui/popups/MoreHintPanel.h"
#include "ui/popups/RewardReceivedBox.h"
#include "ui/popups/SkipBox.h"

namespace {

// Follows the hint points through the popups that spend or earn them. UseHint opens the hint panel
// when the points suffice and the offer panel when they do not, while the skip box swaps its skip
// button for a video offer below 2 points. Boot leaves the player with 2 points, and the tests use
// AddHint with negative amounts to reach the lower balances. Where a question list is passed to
// Boot, its entries are assigned to levels in order from level 1.
class HintsTest : public RewardsTest {};

TEST_F(HintsTest, PictureHintsForTheirQuestionsAndTextForTheRest) {
  // Levels 1..4 play questions 60, 61, 199 and 7.
  Boot(6, {60, 61, 199, 7});
  struct Case {
    int level;
    const char* sprite;  // null: a text hint
  };
  // Text comes first and last, so the panel has to switch from text to picture and back again; the
  // picture cases between them check that the sprite is replaced each time.
  for (const Case& c : {Case{4, nullptr}, Case{1, "reward_hint_q60"}, Case{2, "reward_hint_q61"},
                        Case{3, "reward_hint_q199"}, Case{4, nullptr}}) {
    SCOPED_TRACE(c.level);
    PlayFrom(c.level);
    // Pays for the UseHint that follows, so the balance does not run out during the loop.
    DataManager::AddHint(1);
    gc->UseHint(1, ReasonUseHint::Suggest);
    HintPanel* p = HintPanel::instance.get();
    ASSERT_TRUE(Active(p));
    EXPECT_EQ(Active(p->imgHintInfo.get()), c.sprite != nullptr);
    EXPECT_EQ(Active(p->txtHintInfo.get()), c.sprite == nullptr);
    if (c.sprite) EXPECT_EQ(p->imgHintInfo->sprite, c.sprite);
    else EXPECT_EQ(p->txtHintInfo->text, Localization::Get("hint_level_7"));
    StepSeconds(0.6f);
    Tap(p->btOK.get());
    StepSeconds(0.6f);
    EXPECT_FALSE(Active(p));
  }
}

TEST_F(HintsTest, AnImageQuestionWithoutAnEntryKeepsThePreviousPicture) {
  Boot(3, {61, 60, 5});
  PlayFrom(1);
  HintPanel* p = HintPanel::Setup("x");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->imgHintInfo->sprite, "reward_hint_q61");
  p->imageHintQuestion.erase(p->imageHintQuestion.begin());  // no entry for 60 any more
  // Level 2 plays question 60, whose entry has just been erased. InitData still shows the image
  // object but has no sprite to put in it, so the one for question 61 stays.
  PlayFrom(2);
  p->InitData("x");
  EXPECT_TRUE(Active(p->imgHintInfo.get()));
  EXPECT_EQ(p->imgHintInfo->sprite, "reward_hint_q61");
}

TEST_F(HintsTest, WithoutPointsTheOfferOpensWithItsVideoAndNoShare) {
  Boot();
  // Takes the balance from 2 to 0, so a hint costing 1 cannot be paid.
  DataManager::AddHint(-2);
  gc->UseHint(1, ReasonUseHint::Suggest);
  MoreHintPanel* p = MoreHintPanel::instance.get();
  ASSERT_TRUE(Active(p));
  EXPECT_FALSE(Active(p->shareBtn.get())) << "sharing for hints is off by default";
  StepSeconds(0.6f);
  Tap(p->btWatchAds.get());
  EXPECT_EQ(DataManager::Hint(), 1);
  EXPECT_TRUE(Active(RewardReceivedBox::instance.get()));
  EXPECT_TRUE(Active(p)) << "the offer stays for another video";
  // With the switch on and no share for a day, the share earns one too.
  GameHooks::Get().rewardBool = [](const std::string& k, bool def) { return k == "on_share_add_hint" ? true : def; };
  p->CloseCurrentBox();
  StepSeconds(0.6f);
  // The share button is checked on a new showing, after the hook has changed the switch.
  MoreHintPanel::Setup();
  EXPECT_TRUE(Active(p->shareBtn.get()));
}

TEST_F(HintsTest, SkipWithExactlyOnePointAfterAVideo) {
  Boot();
  DataManager::AddHint(-1);  // 1 point
  SkipBox* box = SkipBox::Setup();
  ASSERT_TRUE(Active(box));
  EXPECT_FALSE(Active(box->skipBtn.get()));
  EXPECT_TRUE(Active(box->addHintObj.get()));
  StepSeconds(0.6f);
  Tap(box->watchVideoBtn.get());
  // The video adds 1 to the single point left. That reaches the price of a skip, so the box swaps
  // its two parts without being reopened.
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_TRUE(Active(box->skipBtn.get())) << "offered in the same showing";
  EXPECT_FALSE(Active(box->addHintObj.get()));
  // A failed video only says so.
  videoOk = false;
  box->OnClickWatchVideo();
  EXPECT_EQ(Message(), Localization::Get("s_AdFailed"));
  EXPECT_EQ(DataManager::Hint(), 2);
}

TEST_F(HintsTest, SkipWithExactlyTwoPointsLeavesNoneAndAdvancesOneLevel) {
  Boot();
  PlayFrom(6);
  ASSERT_EQ(DataManager::Hint(), 2);
  home->OnClickUseHintSkipLevel();
  SkipBox* box = SkipBox::instance.get();
  ASSERT_TRUE(Active(box));
  StepSeconds(0.6f);
  Tap(box->skipBtn.get());
  // Lets the skip take effect before the balance and the level are read.
  Step(2);
  // The skip costs 2, so a balance of exactly 2 is enough and ends at 0, and level 6 becomes 7.
  EXPECT_EQ(DataManager::Hint(), 0);
  EXPECT_EQ(DataManager::CurrentLevel(), 7);
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(box));
}

}  // namespace
