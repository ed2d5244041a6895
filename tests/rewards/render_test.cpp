// Every reward popup drawn headless at 540x960 in both languages over the home scene: the
// panel's face is light and the screen behind is dimmed. With TOLVARY_REWARD_SHOTS naming a
// folder the frames are written there as PNGs to look at.
#include <functional>

#include "RewardsFixture.h"
#include "tests/support/HeadlessShots.h"
#include "core/StringHelper.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardAccumulate.h"
#include "rewards/RewardLucky.h"
#include "ui/popups/BGChooser.h"
#include "ui/popups/CongratulationPanel.h"
#include "ui/popups/DailyRewardPanel.h"
#include "ui/popups/HintPanel.h"
#include "ui/popups/MoreHintPanel.h"
#include "ui/popups/RewardLuckyBox.h"
#include "ui/popups/RewardReceivedBox.h"
#include "ui/popups/RewardShowBox.h"
#include "ui/popups/SkipBox.h"

namespace {

using shots::PixelAt;
using shots::Px;

// Draws each listed reward popup, and then the lucky button over a chosen background, and judges
// the frames by a few sampled pixels. Every shot starts again from a cleared world, back stack and
// store, then sets its language, boots, enters a level and lets the animations run before it
// draws. The pixel checks are loose brightness or colour limits, so they tolerate changes in
// artwork but catch a missing dim layer, panel or background. Draw has to come before Save and
// PixelAt, which work on the frame just drawn.
class RewardsRenderTest : public shots::HeadlessFrames<RewardsTest> {
 protected:
  void Draw() { DrawFrame(tv::Color::White()); }
  void Save(const std::string& name) { SaveShot("TOLVARY_REWARD_SHOTS", "rewards_", name); }
};

TEST_F(RewardsRenderTest, EveryPopupDrawsOverTheDimmedGameInBothLanguages) {
  struct Shot {
    const char* name;
    std::function<BaseBox*()> open;
  };
  // The callbacks run after Boot and PlayFrom, so the values they write replace those of the fresh
  // start, and the popup they open reads them.
  const Shot shots[] = {
      {"congratulation",
       [] {
         RewardAccumulate::SetCurrentPercent(60);
         return CongratulationPanel::Setup(Localization::Get("lb_share_title_1"));
       }},
      {"congratulation_full",
       [] {
         RewardAccumulate::SetCurrentPercent(95);
         return CongratulationPanel::Setup(Localization::Get("lb_home_tagline"));
       }},
      {"hint", [] { return HintPanel::Setup(Localization::Get("lb_skip_need_hint")); }},
      {"hint_image",
       [] {
         HintPanel* p = HintPanel::Setup("");
         // Swaps the text for the picture by hand, so the shot does not depend on which question
         // the level plays.
         p->txtHintInfo->gameObject()->SetActive(false);
         p->imgHintInfo->gameObject()->SetActive(true);
         p->SetHintImg(61);
         return p;
       }},
      {"more_hint", [] { return MoreHintPanel::Setup(); }},
      {"skip", [] { return SkipBox::Setup(); }},
      {"skip_need",
       [] {
         // Leaves 1 point of the starting 2, below the price of a skip, so the box shows its video
         // offer.
         DataManager::AddHint(-1);
         return SkipBox::Setup();
       }},
      {"daily",
       [] {
         // With the index at 1 and the clock a day further on, the check opens the panel on the
         // third card.
         tv::PrefStore::Instance().SetInt(StringHelper::DAILY_REWARD_ID, 1);
         tv::Clock::Advance(86400);
         DailyReward::ShowDailyReward();
         return DailyRewardPanel::instance.get();
       }},
      {"daily_nothing_today",  // opened from home after today's card was claimed
       [] {
         tv::PrefStore::Instance().SetInt(StringHelper::DAILY_REWARD_ID, 2);
         DataManager::SetCanClaimDailyRewardToday(false);
         // Opened directly, because the day check could start a new day and make a card claimable
         // again.
         DailyRewardPanel::Setup();
         return DailyRewardPanel::instance.get();
       }},
      {"lucky",
       [] {
         RewardLuckyBox* b = RewardLuckyBox::Setup();
         b->ShowEndGame();
         return b;
       }},
      {"lucky_claim",
       [] {
         RewardLuckyBox* b = RewardLuckyBox::Setup();
         b->ShowClaim();
         return b;
       }},
      {"reward_show",
       [] {
         RewardShowBox* b = RewardShowBox::Setup();
         b->Show(2, {});
         return b;
       }},
      {"reward_received", [] { return RewardReceivedBox::Setup()->ShowByWatchVideo(3); }},
      {"bg_chooser", [] { return BGChooser::Setup(); }},
  };
  for (const char* lang : {"English", "Persian"}) {
    for (const auto& s : shots) {
      SCOPED_TRACE(std::string(s.name) + " " + lang);
      // Without these resets one shot would leak into the next: the point removed for skip_need,
      // for example, would still be missing in later shots.
      tv::World::Get().Clear();
      BaseScenes::ClearBackStack();
      tv::PrefStore::Instance().DeleteAll();
      Localization::SetLanguage(lang);
      Boot();
      PlayFrom(10);
      BaseBox* box = s.open();
      // Some callbacks return an instance pointer, which is null if the popup did not open;
      // mainPanel is read from it further down.
      ASSERT_NE(box, nullptr);
      // Sampling during the opening animation would catch a half-faded backdrop or a panel not yet
      // at full size.
      StepSeconds(1.2f);
      Draw();
      Save(std::string(s.name) + "_" + (std::string(lang) == "English" ? "en" : "fa"));
      // A point 6 pixels from the left edge at half the height of the 960-pixel frame, outside the
      // panel.
      Px corner = PixelAt(6, 480);
      // The three channels together must stay under 480, an average below 160 each.
      EXPECT_LT(corner.r + corner.g + corner.b, 3 * 160) << "the backdrop dims the game";
      tv::Vec3 c[4];
      box->mainPanel->GetWorldCorners(c);
      // Takes the middle of the edge between corners 0 and 1 and moves 30/192, about 0.16 world
      // units, along x to land on the panel's face, clear of its border.
      tv::Vec2 px = tv::Renderer::Instance().WorldToPixel((c[0] + c[1]) * 0.5f + tv::Vec3{30.f / 192.f, 0, 0});
      Px panel = PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
      // Here the sum must exceed 600, an average above 200 for each channel.
      EXPECT_GT(panel.r + panel.g + panel.b, 3 * 200) << "the panel's face is light";
    }
  }
}

TEST_F(RewardsRenderTest, TheLuckyButtonAndAChosenBackgroundInTheLevel) {
  for (const char* lang : {"English", "Persian"}) {
    tv::World::Get().Clear();
    BaseScenes::ClearBackStack();
    tv::PrefStore::Instance().DeleteAll();
    Localization::SetLanguage(lang);
    // Stored before Boot because the home scene picks its background from the store as it starts.
    tv::PrefStore::Instance().SetInt(StringHelper::BG_USED, 4);
    Boot();
    // The lucky button needs level 8 or higher, and the emptied store holds no earlier claim that
    // would delay it.
    PlayFrom(9);
    // The button slides in about 3.5 s after the level starts, so 6 s leaves time for the slide to
    // finish.
    StepSeconds(6.f);
    ASSERT_TRUE(RewardLuckyGame::Instance(false)->Shown());
    Draw();
    Save(std::string("lucky_button_") + (std::string(lang) == "English" ? "en" : "fa"));
    Px sky = PixelAt(20, 300);
    // Comparing blue with red identifies the sky without fixing an exact colour.
    EXPECT_GT(sky.b, sky.r) << "the sky background shows behind the level";
  }
}

}  // namespace
