// The settings' background button, the chooser it opens, and the chosen background drawn behind
// the home scene; a locked background unlocking through the stand-in network's videos.
#include <cmath>

#include "HomeFixture.h"
#include "core/StringHelper.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "rewards/Backgrounds.h"
#include "rewards/RewardServices.h"
#include "boot/RewardsInstall.h"
#include "services/AdManager.h"
#include "services/AdNetwork.h"
#include "services/AdVideoOverlay.h"
#include "services/AnalyticsManager.h"
#include "ui/popups/BGChooser.h"

namespace {

// Adds rewarded videos and a renderer to the home fixture, so tests can watch adverts and compare
// drawn frames.
class HomeBackgroundTest : public HomeTest {
 protected:
  void SetUp() override {
    // The base goes first: it opens the store and resets the game's hooks before InstallRewards
    // adds to them.
    HomeTest::SetUp();
    AdNetwork::ResetForTests();
    AdManager::ResetForTests();
    AnalyticsManager::ResetForTests();
    InstallRewards();  // rewarded videos through the advert manager, as the game does
    ASSERT_TRUE(tv::Renderer::Instance().Init(true, 540, 960));
  }
  void TearDown() override {
    tv::Renderer::Instance().Shutdown();
    // Cleared here, ahead of the base class, so that scene objects are gone before the advert
    // state is reset.
    tv::World::Get().Clear();
    AdNetwork::ResetForTests();
    AdManager::ResetForTests();
    AnalyticsManager::ResetForTests();
    HomeTest::TearDown();  // and the hooks InstallRewards set
  }

  // Home, settings, then the settings' background button.
  BGController* OpenChooser() {
    // Going home first leaves any running level, so the same path works from every screen.
    home->OnClickHome();
    home->OnClickSettings();
    Step(3);
    Tap(Find("SettingsPanel/Card/Face/Background"));
    StepSeconds(0.6f);
    BGChooser* box = BGChooser::instance.get();
    // Null when the box is missing or hidden; callers assert on it before going on.
    return Active(box) ? box->controller.get() : nullptr;
  }
  void Centre(BGController* c, int index) {
    // The selection is checked only after a second of frames, once the carousel has had time to
    // settle on the index.
    c->carousel->SnapTo(index, true);
    StepSeconds(1.f);
    ASSERT_EQ(c->indexBGSelect, index);
  }

  // A coarse sample of the frame (every 24th pixel each way).
  std::vector<uint32_t> Frame() {
    tv::Renderer& r = tv::Renderer::Instance();
    // The same clear colour each time keeps undrawn areas from counting as a change.
    r.BeginFrame({0, 0, 0, 1});
    tv::RenderSystem::Draw();
    r.EndFrame();
    SDL_Surface* s = r.HeadlessSurface();
    std::vector<uint32_t> px;
    // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels; it can exceed the
    // width when rows are padded. A 540 by 960 frame gives 23 by 40, or 920 samples.
    for (int y = 0; y < s->h; y += 24)
      for (int x = 0; x < s->w; x += 24) px.push_back(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
    return px;
  }
  // The share of samples that differ, from 0 to 1: 460 of 920 gives 0.5. An empty first frame
  // gives 0, which fails the "greater than" checks instead of dividing by zero.
  static double Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return a.empty() ? 0 : static_cast<double>(n) / a.size();
  }
};

TEST_F(HomeBackgroundTest, TheSettingsButtonOpensTheChooserOnTheBackgroundInUse) {
  // Both values are stored before Boot, so the scene starts with background 2 unlocked and in use.
  tv::PrefStore::Instance().SetInt(StringHelper::BGUnlockKey(2), 1);
  tv::PrefStore::Instance().SetInt(StringHelper::BG_USED, 2);
  Boot();
  BGController* c = OpenChooser();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->indexBGSelect, 2);
  EXPECT_EQ(c->carousel->centeredIndex(), 2);
  EXPECT_TRUE(Active(c->btnUse.get()));
  EXPECT_FALSE(c->btnUse->interactable) << "the one in use cannot be chosen again";
  EXPECT_EQ(c->txtUse->text, Localization::Get("lb_bg_used"));
  Back();
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(c));
  EXPECT_TRUE(Active(home->settingsPanel.get())) << "the back key closes the chooser first";
}

TEST_F(HomeBackgroundTest, ChoosingAnUnlockedBackgroundStoresItAndRedrawsTheMenusBehindTheirButtons) {
  tv::PrefStore::Instance().SetInt(StringHelper::BGUnlockKey(3), 1);
  Boot();
  const BGData& data = DefaultBackgrounds();
  // Index 3 is read below, so the list must hold at least four entries.
  ASSERT_GE(data.dataBGs.size(), 4u);
  home->OnClickHome();
  Step(2);
  // Taken before the choice, to be compared with the same menu drawn afterwards.
  const std::vector<uint32_t> homeBefore = Frame();
  home->OnClickLevels();
  Step(2);
  const std::vector<uint32_t> levelsBefore = Frame();

  BGController* c = OpenChooser();
  ASSERT_NE(c, nullptr);
  Centre(c, 3);
  Tap(c->btnUse->transform());
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(tv::PrefStore::Instance().GetInt(StringHelper::BG_USED, -1), 3);
  EXPECT_EQ(gc->indexBG(), 3);
  EXPECT_EQ(home->BGSprite(), data.dataBGs[3].imgBG);
  EXPECT_EQ(home->imgBGPreview->sprite, data.dataBGs[3].imgBG) << "the settings row shows the one in use";
  StepSeconds(0.6f);
  EXPECT_FALSE(Active(c)) << "the chooser closes";
  home->OnClickCloseSettings();
  Step(2);
  // Most of each menu is its background: a new one changes a large part of the frame.
  EXPECT_GT(Changed(homeBefore, Frame()), 0.4);
  home->OnClickLevels();
  Step(2);
  EXPECT_GT(Changed(levelsBefore, Frame()), 0.4);
  // And behind a level.
  gc->StartLevel(1);
  Step(3);
  EXPECT_EQ(home->bg->sprite, data.dataBGs[3].imgBG);
  // The next start shows it at once.
  tv::World::Get().Clear();
  // Only the world was cleared and the store stayed open, so this second Boot has to get the
  // choice from the saved value.
  Boot();
  EXPECT_EQ(home->BGSprite(), data.dataBGs[3].imgBG);
}

TEST_F(HomeBackgroundTest, ALockedBackgroundsVideoButtonPlaysAStandInVideoThatCountsWhenWatchedToTheEnd) {
  AdManager::Instance();
  Boot();
  // Waits out the load time with a small margin, so a video is ready before the chooser opens.
  StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
  BGController* c = OpenChooser();
  ASSERT_NE(c, nullptr);
  Centre(c, 1);
  const DataBG& bg1 = c->data.dataBGs[1];
  // The cases below rely on a price of two videos.
  ASSERT_EQ(bg1.numVideo, 2);
  EXPECT_FALSE(Active(c->btnUse.get()));
  EXPECT_TRUE(Active(c->lockedNote.get()));
  EXPECT_EQ(c->txtNumVideoWatch->text, "0/2");
  struct Case {
    bool toTheEnd;
    const char* counter;
  };
  // Closing halfway leaves the count at 0; the two full views then raise it to 1 and 2, which
  // unlocks the background.
  const Case cases[] = {{false, "0/2"}, {true, "1/2"}, {true, "2/2"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.counter);
    StepSeconds(AdNetwork::LoadSeconds() + 0.2f);  // the next video loads
    Tap(c->btnShowVideo->transform());
    AdVideoOverlay* video = AdNetwork::CurrentVideo();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(AdNetwork::IsShowing());
    // Half the length stops before the reward is earned; the full length plus 0.1 seconds passes
    // it.
    StepSeconds(k.toTheEnd ? AdNetwork::VideoSeconds() + 0.1f : AdNetwork::VideoSeconds() / 2);
    EXPECT_EQ(video->RewardEarned(), k.toTheEnd);
    Tap(video->closeBtn->transform());
    EXPECT_FALSE(AdNetwork::IsShowing());
    // The third case unlocks the background, so its counter text is not compared; the stored count
    // is checked after the loop instead.
    if (!bg1.isUnlocked()) {
      EXPECT_EQ(c->txtNumVideoWatch->text, k.counter);
    }
  }
  EXPECT_EQ(bg1.numVideoWatch(), 2);
  EXPECT_TRUE(bg1.isUnlocked());
  EXPECT_TRUE(Active(c->btnUse.get()));
  EXPECT_FALSE(Active(c->btnShowVideo.get()));
  EXPECT_FALSE(Active(c->lockedNote.get()));
  EXPECT_EQ(c->txtUse->text, Localization::Get("lb_bg_use"));
  // The use button has replaced the video button, so a tap now applies the background to the home
  // scene.
  Tap(c->btnUse->transform());
  EXPECT_EQ(home->BGSprite(), bg1.imgBG);
}

}  // namespace
