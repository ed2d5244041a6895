// The advert "video" and the update box drawn headless at 540x960 in both languages. With
// TOLVARY_SERVICES_SHOTS naming a folder the frames are written there as PNGs to look at.
#include <cstdlib>
#include <functional>

#include "ServicesFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/AdVideoOverlay.h"
#include "ui/ConfirmBox.h"
#include "services/UpdateNewVersionBox.h"

namespace {

struct Px { int r, g, b; };
Px PixelAt(int x, int y) {
  SDL_Surface* s = tv::Renderer::Instance().HeadlessSurface();
  Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

class ServicesRenderTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ASSERT_TRUE(tv::Renderer::Instance().Init(true, 540, 960)) << tv::Renderer::Instance().LastError();
  }
  void TearDown() override {
    ServicesTest::TearDown();
    tv::Renderer::Instance().Shutdown();
  }
  void MakeScreen() {
    tv::GameObject* canvas = tv::GameObject::Create("MainCanvas", nullptr, true);
    canvas->transform()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<tv::Canvas>();
    tv::GameObject* bg = tv::GameObject::Create("BG", canvas->transform(), true);
    bg->transform()->SetAnchors({0, 0}, {1, 1});
    bg->transform()->SetSizeDelta({0, 0});
    bg->AddComponent<tv::Image>()->color = kBackground;
  }
  void Draw() {
    tv::Renderer::Instance().BeginFrame(kBackground);
    tv::RenderSystem::Draw();
    tv::Renderer::Instance().EndFrame();
  }
  void Save(const std::string& name) {
    const char* d = std::getenv("TOLVARY_SERVICES_SHOTS");
    if (!d || !*d) return;
    EXPECT_TRUE(tv::Renderer::Instance().SaveScreenshot(std::string(d) + "/services_" + name + ".png"));
  }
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
