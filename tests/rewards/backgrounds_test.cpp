// The background chooser, unlocking by videos, the background behind the home scene, and the
// reward-received popup's icons.
#include "RewardsFixture.h"
#include "core/StringHelper.h"
#include "rewards/Backgrounds.h"
#include "ui/popups/BGChooser.h"
#include "ui/popups/RewardReceivedBox.h"

namespace {

// Drives the background chooser from a fresh store to an unlocked background on the home scene,
// and checks the rows of the reward-received popup. Chooser opens the box and hands back its
// controller, and Centre moves the carousel so that the buttons and the counter refer to the
// wanted background. Video results come from the fixture's videoOk flag, which a test sets before
// the tap.
class BackgroundsTest : public RewardsTest {
 protected:
  // A GoogleTest ASSERT cannot be used in a function that returns a value, so a failed setup is
  // recorded with EXPECT and returned as null; the caller has to check it.
  BGController* Chooser() {
    BGChooser* box = BGChooser::Setup();
    EXPECT_NE(box, nullptr);
    StepSeconds(0.6f);
    return box ? box->controller.get() : nullptr;
  }
  // The carousel needs time to settle before indexBGSelect is read. A failed ASSERT here leaves
  // this helper but not the test that called it.
  void Centre(BGController* c, int index) {
    c->carousel->SnapTo(index, true);
    StepSeconds(1.f);
    ASSERT_EQ(c->indexBGSelect, index);
  }
};

TEST_F(BackgroundsTest, AFreshInstallUsesTheFirstAndCountsVideosForTheRest) {
  Boot();
  BGController* c = Chooser();
  ASSERT_NE(c, nullptr);
  ASSERT_GE(c->data.dataBGs.size(), 3u);
  EXPECT_EQ(c->indexBGSelect, 0);
  EXPECT_TRUE(Active(c->btnUse.get()));
  EXPECT_EQ(c->txtUse->text, "Used");
  for (int i = 1; i < static_cast<int>(c->data.dataBGs.size()); ++i) {
    SCOPED_TRACE(i);
    Centre(c, i);
    EXPECT_FALSE(Active(c->btnUse.get()));
    EXPECT_TRUE(Active(c->btnShowVideo.get()));
    EXPECT_EQ(c->txtNumVideoWatch->text, "0/" + std::to_string(c->data.dataBGs[i].numVideo));
  }
}

TEST_F(BackgroundsTest, VideosUnlockABackgroundThatThenShowsBehindTheGame) {
  Boot();
  BGController* c = Chooser();
  Centre(c, 1);
  const int needed = c->data.dataBGs[1].numVideo;
  // With fewer than 2 videos the loop below would not run and no partial count would be checked.
  ASSERT_GE(needed, 2);
  videoOk = false;
  Tap(c->btnShowVideo.get());
  EXPECT_EQ(Message(), Localization::Get("s_AdFailed"));
  EXPECT_EQ(c->txtNumVideoWatch->text, "0/" + std::to_string(needed)) << "a failed video does not count";
  ConfirmBox::instance->CloseCurrentBox();
  StepSeconds(0.6f);
  videoOk = true;
  // Stops one video short: if 3 are needed, the taps here show 1/3 and 2/3, and the tap after the
  // loop unlocks.
  for (int i = 1; i < needed; ++i) {
    Tap(c->btnShowVideo.get());
    EXPECT_EQ(c->txtNumVideoWatch->text, std::to_string(i) + "/" + std::to_string(needed));
  }
  Tap(c->btnShowVideo.get());
  EXPECT_TRUE(c->data.dataBGs[1].isUnlocked());
  EXPECT_TRUE(Active(c->btnUse.get()));
  EXPECT_EQ(c->txtUse->text, "Use");
  Tap(c->btnUse.get());
  EXPECT_EQ(tv::PrefStore::Instance().GetInt(StringHelper::BG_USED, -1), 1);
  EXPECT_EQ(home->bg->sprite, c->data.dataBGs[1].imgBG);
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(c)) << "the chooser closes";
  // The next start applies it from the store.
  tv::World::Get().Clear();
  Boot();
  EXPECT_EQ(home->bg->sprite, DefaultBackgrounds().dataBGs[1].imgBG);
}

TEST_F(BackgroundsTest, AKindWithoutAnIconShowsARowWithoutOne) {
  SpriteData d;
  d.spriteItem = {{"Hint", "emoji:💡"}};
  EXPECT_EQ(d.GetSpriteItem(TypeItem::Hint), "emoji:💡");
  EXPECT_EQ(d.GetSpriteItem(TypeItem::AddHintVideo), "");
  Boot();
  RewardReceivedBox* box = RewardReceivedBox::Setup();
  ASSERT_NE(box, nullptr);
  // Replaces the popup's icons before it shows, so the row is built from the one-entry table
  // above.
  box->spriteData = d;
  box->ShowByWatchVideo(3);
  ASSERT_EQ(box->rewardsPool.size(), 1u);
  RewardReceivedItem* row = box->rewardsPool[0].get();
  EXPECT_TRUE(Active(row->iconReward_Img.get()));
  // Reinitialises the live row with a kind that has no icon: the image is hidden and the value
  // text is emptied, although the value passed is 5.
  row->Init(TypeItem::AddHintVideo, 5, d);
  EXPECT_FALSE(Active(row->iconReward_Img.get()));
  EXPECT_EQ(row->valueReward_Txt->text, "");
  // Rows are reused: a second reward takes the same row.
  box->ShowByWatchVideo(2);
  EXPECT_EQ(box->rewardsPool.size(), 1u);
  EXPECT_EQ(row->valueReward_Txt->text, "2");
}

}  // namespace
