// Every box drawn headless at 540x960 in both languages over a pastel screen: the backdrop
// dims what is behind, the panel shows in the middle. With TOLVARY_BOX_SHOTS naming a folder
// the frames are written there as PNGs to look at.
#include <cstdlib>
#include <functional>

#include "BoxFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

struct Px { int r, g, b; };
Px PixelAt(int x, int y) {
  SDL_Surface* s = tv::Renderer::Instance().HeadlessSurface();
  Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

class UiBoxesRenderTest : public UiBoxesTest {
 protected:
  void SetUp() override {
    UiBoxesTest::SetUp();
    ASSERT_TRUE(tv::Renderer::Instance().Init(true, 540, 960)) << tv::Renderer::Instance().LastError();
  }
  void TearDown() override {
    UiBoxesTest::TearDown();
    tv::Renderer::Instance().Shutdown();
  }
  // A pastel home screen behind the popups.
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
    const char* dir = std::getenv("TOLVARY_BOX_SHOTS");
    if (!dir || !*dir) return;
    EXPECT_TRUE(tv::Renderer::Instance().SaveScreenshot(std::string(dir) + "/ui_boxes_" + name + ".png"));
  }
  static constexpr tv::Color kBackground{0.87f, 0.95f, 0.93f, 1};
};

TEST_F(UiBoxesRenderTest, EveryBoxDrawsOverADimmedScreenInBothLanguages) {
  struct Shot {
    const char* name;
    std::function<void()> open;
  };
  const Shot shots[] = {
      {"confirm", [] { ConfirmBox::Notify("s_NoConnect"); }},
      {"confirm_yesno",
       [] {
         ConfirmBox::Setup()->AddMessageYesNo(Localization::Get("s_Noti"), Localization::Get("s_AdFailed"), {}, {});
       }},
      {"confirm_close",
       [] {
         ConfirmBox::Setup()->AddMessageYesHasCloseBtn(Localization::Get("s_Noti"),
                                                       Localization::Get("s_make_game_better"), {});
       }},
      {"quit", [] { QuitBox::Setup(); }},
      {"rate", [] { RateBox::Setup()->Show(); }},
      {"waiting", [] { WaitingBox::Setup(); }},
  };
  for (const char* lang : {"English", "Persian"}) {
    for (const auto& s : shots) {
      SCOPED_TRACE(std::string(s.name) + " " + lang);
      ResetScene();
      Localization::SetLanguage(lang);
      MakeScreen();
      s.open();
      StepSeconds(BaseBox::kAppearSeconds);
      if (std::string(s.name) == "rate") Step(50);  // the tutorial hand on its way
      Draw();
      Save(std::string(s.name) + "_" + (std::string(lang) == "English" ? "en" : "fa"));
      Px corner = PixelAt(8, 8);
      EXPECT_LT(corner.g, 150) << "the backdrop dims the screen";
      // Just inside the panel's left edge, half way up: the light face.
      BaseBox* box = nullptr;
      for (tv::GameObject* r : tv::World::Get().roots())
        if (auto* b = r->GetComponent<BaseBox>()) box = b;
      ASSERT_NE(box, nullptr);
      tv::Vec3 c[4];
      box->mainPanel->GetWorldCorners(c);
      tv::Vec3 probe = (c[0] + c[1]) * 0.5f + tv::Vec3{30.f / 192.f, 0, 0};
      tv::Vec2 px = tv::Renderer::Instance().WorldToPixel(probe);
      Px panel = PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
      EXPECT_GT(panel.r + panel.g + panel.b, 3 * 200) << "the panel's face is light";
    }
  }
}

}  // namespace
