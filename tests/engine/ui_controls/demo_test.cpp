// The controls demo screen (demo.json) drawn headless at 540x960: Persian and English
// paragraphs, emoji, SVG art, a radial fill, buttons at rest and pressed, input fields,
// a slider and a scroll view. Set TOLVARY_UI_DEMO_OUT to a file name to keep the picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace tv;

namespace {

SDL_Color PixelAt(SDL_Surface* s, Vec2 canvasPos) {
  // Canvas units from the screen centre -> headless pixels (y down).
  float k = static_cast<float>(s->h) / Screen::height;
  int x = static_cast<int>((canvasPos.x + Screen::width / 2.f) * k);
  int y = static_cast<int>((Screen::height / 2.f - canvasPos.y) * k);
  Uint32 v = 0;
  SDL_LockSurface(s);
  std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  SDL_UnlockSurface(s);
  SDL_Color c;
  SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST(UiDemo, RendersTheControlsScreen) {
  World::Get().Clear();
  EventSystem::Install();
  SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
  ASSERT_TRUE(Renderer::Instance().Init(true, 540, 960)) << Renderer::Instance().LastError();

  std::ifstream in(TOLVARY_TEST_DIR "/engine/ui_controls/demo.json");
  ASSERT_TRUE(in.good());
  Json j = Json::parse(in);
  std::vector<std::string> errors;
  GameObject* screen = Templates::Build(j, "demo.json", nullptr, &errors);
  ASSERT_NE(screen, nullptr) << (errors.empty() ? "" : errors[0]);
  ASSERT_TRUE(errors.empty()) << errors[0];
  Transform* t = screen->transform();
  // The image type cannot be given in a template yet ("type" names the component there):
  // nine-slice what has a border and fill the radial dial here.
  screen->ForEachInTree([](GameObject* g) {
    if (auto* img = g->GetComponent<Image>(); img && img->sprite.find("|slice") != std::string::npos)
      img->type = Image::Type::Sliced;
  });
  t->Find("Radial")->gameObject()->GetComponent<Image>()->type = Image::Type::Filled;

  // Type into the number field through the keyboard path, hold a finger on one button,
  // scroll the list a little and throw some sparkles.
  InputField* field = t->Find("Input")->gameObject()->GetComponent<InputField>();
  field->ActivateInputField();
  InputInjector::TypeText("۱۲۳۴");
  World::Get().Advance(2);
  EXPECT_EQ(field->text, "1234");
  Vec3 pressed = t->Find("ButtonPressed")->position();
  InputInjector::PointerDown(0, Renderer::Instance().WorldToLogicalScreen(pressed));
  auto* scroll = t->Find("Scroll")->gameObject()->GetComponent<ScrollRect>();
  World::Get().Advance(2);
  scroll->SetContentPosition({0, 120});
  t->Find("Sparkles")->gameObject()->GetComponent<ParticleBurst>()->EmitHere(24);
  World::Get().Advance(12);
  field->ActivateInputField();  // the press on the button ended the edit: show the caret again
  World::Get().Advance(1);
  EXPECT_TRUE(t->Find("ButtonPressed")->gameObject()->GetComponent<Button>()->IsPressed());
  EXPECT_FALSE(t->Find("ButtonNormal")->gameObject()->GetComponent<Button>()->IsPressed());

  // The Persian paragraph reads right to left and keeps its digits and Latin word.
  Text* persian = t->Find("Persian")->gameObject()->GetComponent<Text>();
  ASSERT_GE(persian->lineCount(), 2);
  EXPECT_TRUE(persian->Layout().lines[0].rtl);

  Renderer& r = Renderer::Instance();
  r.BeginFrame(Color(1, 1, 1));
  RenderSystem::Draw();
  r.EndFrame();
  EXPECT_GT(RenderSystem::LastDrawCount(), 60);

  SDL_Surface* s = r.HeadlessSurface();
  ASSERT_NE(s, nullptr);
  // The radial fill covers its top-right (it sweeps from the top, clockwise, 65%) but not its top-left.
  SDL_Color filled = PixelAt(s, {400 + 30, 245 + 30});
  SDL_Color empty = PixelAt(s, {400 - 30, 245 + 30});
  EXPECT_GT(filled.g, filled.r + 40);
  EXPECT_NEAR(empty.r, 0xcf, 12);
  // The level grid is clipped by the viewport: nothing of it shows above the scroll view.
  SDL_Color above = PixelAt(s, {-300, -680 + 260 + 12});
  EXPECT_GT(above.r, 200);
  EXPECT_GT(above.g, 200);

  if (const char* out = std::getenv("TOLVARY_UI_DEMO_OUT")) {
    EXPECT_TRUE(r.SaveScreenshot(out));
  }
  InputInjector::ReleaseAll();
  World::Get().Clear();
  r.Shutdown();
}

}  // namespace
