// Headless screenshots of the home scene's screens in both languages, for looking at:
//   TOLVARY_PREVIEW_DIR=<folder> tolvary_tests --gtest_filter='HomePreview*'
// Without the variable the screens are still drawn (a smoke test) but not saved.
#include <cstdlib>

#include "HomeFixture.h"
#include "core/StringHelper.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/HeadlessShots.h"
#include "ui/popups/BGChooser.h"

namespace {

class HomePreview : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    int w = 0, h = 0;
    shots::ShotSize(&w, &h);
    ASSERT_TRUE(tv::Renderer::Instance().Init(true, w, h));
  }
  void TearDown() override {
    tv::Renderer::Instance().Shutdown();
    HomeTest::TearDown();
  }
  // Draws a frame; returns how many distinct colours a coarse sample of it has.
  int Shot(const std::string& name) {
    tv::Renderer& r = tv::Renderer::Instance();
    r.BeginFrame({0.96f, 0.94f, 0.90f, 1});
    tv::RenderSystem::Draw();
    r.EndFrame();
    if (const char* dir = std::getenv("TOLVARY_PREVIEW_DIR")) r.SaveScreenshot(std::string(dir) + "/home_" + name + ".png");
    SDL_Surface* s = r.HeadlessSurface();
    std::vector<uint32_t> seen;
    for (int y = 0; y < s->h; y += 16)
      for (int x = 0; x < s->w; x += 16) {
        uint32_t px = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        if (std::find(seen.begin(), seen.end(), px) == seen.end()) seen.push_back(px);
      }
    return static_cast<int>(seen.size());
  }
};

TEST_F(HomePreview, EveryScreenInBothLanguages) {
  Boot(30);
  tv::PrefStore::Instance().SetInt(StringHelper::HIGHEST_LEVEL_UNLOCKED, 14, true);
  for (int i = 1; i <= 13; ++i) DataManager::SetLevelPassed(i, true);
  for (const char* lang : {"English", "Persian"}) {
    Localization::SetLanguage(lang);
    const std::string suffix = std::string("_") + (lang[0] == 'E' ? "en" : "fa");
    home->OnClickCloseSettings();
    gc->StartLevel(1);
    Step(3);
    GameHooks::Get().setTimePlayUI(83);
    GameHooks::Get().suggestHint();
    // The hint counter sits at the reading end of the bar: the right in English (the hand
    // hangs to the left, mirrored), the left in Persian.
    EXPECT_EQ(home->HandMirrored(), lang[0] == 'E') << lang;
    tv::Device::ShareText("preview");
    Step();
    EXPECT_GT(Shot("level" + suffix), 4);
    GameHooks::Get().disableHand();
    home->OnClickHome();
    Step(2);
    EXPECT_GT(Shot("home" + suffix), 4);
    home->OnClickLevels();
    Step(3);
    EXPECT_GT(Shot("levels" + suffix), 4);
    home->contentLevelUI->SetLocalPosition({0, 1500, 0});  // the end of the grid: the coming-soon tile
    Step();
    EXPECT_GT(Shot("levels_end" + suffix), 4);
    home->OnClickSettings();
    Step(3);
    EXPECT_GT(Shot("settings" + suffix), 4);
    home->OnClickLanguage();
    Step(3);
    EXPECT_GT(Shot("language" + suffix), 4);
  }
}

TEST_F(HomePreview, BackgroundsAndTheirChooserInBothLanguages) {
  tv::PrefStore::Instance().SetInt(StringHelper::BGUnlockKey(2), 1, true);
  Boot(30);
  for (const char* lang : {"English", "Persian"}) {
    Localization::SetLanguage(lang);
    Step(2);
    const std::string suffix = std::string("_") + (lang[0] == 'E' ? "en" : "fa");
    for (int bg : {0, 2, 4}) {
      home->SetBG(bg);
      home->OnClickHome();
      Step(2);
      EXPECT_GT(Shot("bg" + std::to_string(bg) + suffix), 4);
      home->OnClickLevels();
      Step(2);
      EXPECT_GT(Shot("bg" + std::to_string(bg) + "_levels" + suffix), 4);
    }
    home->SetBG(0);
    home->OnClickHome();
    home->OnClickSettings();
    Step(3);
    EXPECT_GT(Shot("bg_settings" + suffix), 4);
    BGChooser* box = BGChooser::Setup();
    ASSERT_NE(box, nullptr);
    StepSeconds(0.8f);
    EXPECT_GT(Shot("bg_chooser_used" + suffix), 4);
    box->controller->carousel->SnapTo(1, true);
    StepSeconds(1.f);
    EXPECT_GT(Shot("bg_chooser_locked" + suffix), 4);
    box->controller->carousel->SnapTo(2, true);
    StepSeconds(1.f);
    EXPECT_GT(Shot("bg_chooser_use" + suffix), 4);
    box->CloseCurrentBox();
    StepSeconds(0.8f);
    home->OnClickCloseSettings();
  }
}

}  // namespace
