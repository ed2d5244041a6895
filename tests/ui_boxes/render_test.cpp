// Every box drawn headless at 540x960 in both languages over a pastel screen: the backdrop
// dims what is behind, the panel shows in the middle. With TOLVARY_BOX_SHOTS naming a folder
// the frames are written there as PNGs to look at.
#include <functional>

#include "BoxFixture.h"
#include "tests/support/HeadlessShots.h"

namespace {

using shots::PixelAt;
using shots::Px;

class UiBoxesRenderTest : public shots::HeadlessFrames<UiBoxesTest> {
 protected:
  void MakeScreen() { MakePlainScreen(kBackground); }  // a pastel home screen behind the popups
  void Draw() { DrawFrame(kBackground); }
  void Save(const std::string& name) { SaveShot("TOLVARY_BOX_SHOTS", "ui_boxes_", name); }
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
