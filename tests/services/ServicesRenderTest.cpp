// The advert "video" and the update box drawn headless at 540x960 in both languages. With
// TOLVARY_SERVICES_SHOTS naming a folder the frames are written there as PNGs to look at.
#include <functional>

#include "ServicesFixture.h"
#include "tests/support/HeadlessShots.h"
#include "services/AdVideoOverlay.h"
#include "ui/popups/ConfirmBox.h"
#include "ui/popups/UpdateNewVersionBox.h"

namespace {

using shots::PixelAt;
using shots::Px;

class ServicesRenderTest : public shots::HeadlessFrames<ServicesTest> {
 protected:
  void MakeScreen() { MakePlainScreen(kBackground); }
  void Draw() { DrawFrame(kBackground); }
  void Save(const std::string& name) { SaveShot("TOLVARY_SERVICES_SHOTS", "services_", name); }
  static constexpr tv::Color kBackground{0.87f, 0.95f, 0.93f, 1};
};

TEST_F(ServicesRenderTest, TheVideoAndTheUpdateBoxDrawInBothLanguages) {
  for (const char* lang : {"English", "Persian"}) {
    SCOPED_TRACE(lang);
    // The video, two seconds in, over a message box: the sky covers everything.
    TearDown();
    SetUp();
    MakeScreen();
    Localization::SetLanguage(lang);
    AdManager* ads = AdManager::Instance();
    Step();
    StepSeconds(AdNetwork::LoadSeconds() + 0.2f);
    ConfirmBox::Notify("s_NoConnect");
    StepSeconds(0.6f);
    ads->ShowRewarded([] {}, [] {});
    ASSERT_TRUE(AdNetwork::IsShowing());
    StepSeconds(2.f);
    Draw();
    Save(std::string("ad_video_") + lang);
    Px sky = PixelAt(20, 480);
    EXPECT_GT(sky.b, sky.r);  // the sky blue, not the dimmed message box
    StepSeconds(AdNetwork::VideoSeconds());
    Draw();
    Save(std::string("ad_video_done_") + lang);

    for (int status : {1, 2}) {
      TearDown();
      SetUp();
      MakeScreen();
      Localization::SetLanguage(lang);
      UpdateStatus u;
      u.status = status;
      u.version = 3;
      u.title = "lb_update_title";
      u.description = status == 2 ? "lb_update_forced_message" : "lb_update_message";
      u.url_store = "market://details?id=com.kestrin.tolvary";
      UpdateCheck::SetUpdate(u);
      StepSeconds(0.7f);
      Draw();
      Save(std::string("update_") + (status == 2 ? "forced_" : "optional_") + lang);
      Px corner = PixelAt(10, 10), panel = PixelAt(270, 480);
      EXPECT_LT(corner.r + corner.g + corner.b, 3 * 200);  // dimmed behind the box
      EXPECT_GT(panel.r + panel.g + panel.b, 3 * 230);     // the light panel in the middle
    }
  }
}

}  // namespace
