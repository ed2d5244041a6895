// The render pass over a scene: drawing order, canvases over the camera, images, world
// sprites, group alpha and clipping, checked on the headless surface.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace tv;

namespace {

// Builds small scenes of canvas images and world sprites, draws them on a headless surface and
// checks the resulting pixels or the computed draw order. The fixture starts the renderer and
// creates a root canvas; tests add objects through MakeImage and MakeSprite, call Frame(), then
// sample with PixelAt. Three scales meet here: the 270x480 output shows a 1080x1920 canvas, so one
// canvas unit is 0.25 px, and 192 canvas units, or 48 px, make one world unit. Canvas and world y
// point up, pixel y points down.
struct Px { int r, g, b, a; };
Px PixelAt(int x, int y) {
  SDL_Surface* s = Renderer::Instance().HeadlessSurface();
  // The offset assumes four bytes per pixel and has no bounds check, so x and y must lie inside
  // the surface.
  Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}
// The thresholds allow for rounding but reject blends: red at half coverage over white is about
// (255, 128, 128), which counts as neither red nor white.
bool IsRed(Px p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool IsBlue(Px p) { return p.b > 200 && p.r < 40 && p.g < 40; }
bool IsWhite(Px p) { return p.r > 240 && p.g > 240 && p.b > 240; }

class RenderPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    // A fatal failure in SetUp skips the test body, so tests can rely on a running renderer and a
    // canvas.
    ASSERT_TRUE(Renderer::Instance().Init(true, 270, 480));
    canvasGo = GameObject::Create("MainCanvas", nullptr, true);
    canvas = canvasGo->AddComponent<Canvas>();
  }
  void TearDown() override {
    // The world is emptied while the renderer is still running, so scene objects are gone before
    // it shuts down.
    World::Get().Clear();
    Renderer::Instance().Shutdown();
  }
  // A UI image under `parent`: size in canvas units, anchored at the parent's centre.
  Image* MakeImage(const char* name, Transform* parent, Vec2 pos, Vec2 size, Color c, const char* sprite = "") {
    GameObject* g = GameObject::Create(name, parent, true);
    g->transform()->SetSizeDelta(size);
    g->transform()->SetAnchoredPosition(pos);
    Image* img = g->AddComponent<Image>();
    img->color = c;
    img->sprite = sprite;
    return img;
  }
  // Unlike MakeImage, this takes a position in world units and no parent. It returns the component
  // so that a test can change its sprite or size before drawing.
  SpriteRenderer* MakeSprite(const char* name, Vec3 pos, Color c, int order) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = "shape:rect";
    s->color = c;
    s->sortingOrder = order;
    return s;
  }
  void Frame() {
    Renderer::Instance().BeginFrame(Color::White());
    RenderSystem::Draw();
    Renderer::Instance().EndFrame();
  }
  // Asks for the order without drawing a frame, so ordering can be tested apart from pixels.
  std::vector<std::string> OrderNames() {
    std::vector<std::string> out;
    for (Graphic* g : RenderSystem::DrawOrder()) out.push_back(g->gameObject()->name());
    return out;
  }

  GameObject* canvasGo = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(RenderPassTest, RootCanvasCoversTheCameraView) {
  // No frame is drawn in this test, so the root canvas is laid out by a direct call before its
  // corners are read.
  canvas->PrepareRoot();
  Transform* t = canvasGo->transform();
  Vec3 c[4];
  t->GetWorldCorners(c);  // bl, tl, tr, br
  // 1080 / 192 = 5.625 world units wide and 1920 / 192 = 10 high, centred on the origin: half of
  // each gives 2.8125 and 5.
  EXPECT_NEAR(c[0].x, -2.8125f, 1e-4);
  EXPECT_NEAR(c[0].y, -5, 1e-4);
  EXPECT_NEAR(c[2].x, 2.8125f, 1e-4);
  EXPECT_NEAR(c[2].y, 5, 1e-4);
  // 192 canvas units are one world unit.
  Image* img = MakeImage("A", t, {192, 384}, {10, 10}, Color(1, 0, 0));
  Vec3 p = img->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
}

TEST_F(RenderPassTest, ImageCoversItsRectOnScreen) {
  MakeImage("Red", canvasGo->transform(), {0, 0}, {540, 960}, Color(1, 0, 0));
  Frame();
  // 270x480 output: the image is the centre quarter, x 67.5..202.5, y 120..360.
  EXPECT_TRUE(IsRed(PixelAt(135, 240)));
  // The samples stay a few pixels away from the edges at 67.5 and 120, where a pixel may be only
  // partly covered.
  EXPECT_TRUE(IsRed(PixelAt(70, 123)));
  EXPECT_TRUE(IsRed(PixelAt(200, 357)));
  EXPECT_TRUE(IsWhite(PixelAt(64, 240)));
  EXPECT_TRUE(IsWhite(PixelAt(135, 116)));
  EXPECT_TRUE(IsWhite(PixelAt(135, 364)));
  EXPECT_EQ(RenderSystem::LastDrawCount(), 1);
}

TEST_F(RenderPassTest, DrawingOrderFollowsHierarchyAndSortingOrders) {
  Transform* root = canvasGo->transform();
  MakeImage("Back", root, {}, {100, 100}, Color::White());
  GameObject* popup = GameObject::Create("Popup", root, true);
  auto* popupCanvas = popup->AddComponent<Canvas>();
  // With its own sorting order the popup leaves the hierarchy order: PopupBg comes after Front
  // although Popup was created first.
  popupCanvas->overrideSorting = true;
  popupCanvas->sortingOrder = 5;
  MakeImage("PopupBg", popup->transform(), {}, {100, 100}, Color::White());
  Image* front = MakeImage("Front", root, {}, {100, 100}, Color::White());
  MakeImage("FrontChild", front->transform(), {}, {10, 10}, Color::White());
  // This sprite is expected before the root canvas's images, and the ones with orders -1 and 10
  // land at the two ends of the list.
  MakeSprite("SpriteUnder", {0, 0, 0}, Color::White(), 0);
  MakeSprite("SpriteOver", {0, 0, 0}, Color::White(), 10);
  MakeSprite("SpriteLow", {0, 0, 0}, Color::White(), -1);
  Image* hidden = MakeImage("Hidden", root, {}, {10, 10}, Color::White());
  // Two ways to leave the draw order are covered: an inactive object here and a disabled component
  // below. Neither name may appear in the list.
  hidden->gameObject()->SetActive(false);
  Image* disabled = MakeImage("Disabled", root, {}, {10, 10}, Color::White());
  disabled->SetEnabled(false);

  std::vector<std::string> want = {"SpriteLow", "SpriteUnder", "Back", "Front", "FrontChild", "PopupBg", "SpriteOver"};
  EXPECT_EQ(OrderNames(), want);

  // Moving Front to the first place takes FrontChild along, ahead of Back. PopupBg stays where its
  // sorting order puts it.
  front->transform()->SetAsFirstSibling();
  want = {"SpriteLow", "SpriteUnder", "Front", "FrontChild", "Back", "PopupBg", "SpriteOver"};
  EXPECT_EQ(OrderNames(), want);
}

TEST_F(RenderPassTest, LaterSiblingsDrawOnTopAndSpritesSitUnderTheCanvas) {
  // Two world units are 96 px, so the sprite covers x 87..183 and y 192..288. The images are 48 px
  // squares side by side, covering x 87..135 and 135..183, y 216..264.
  MakeSprite("World", {0, 0, 0}, Color(0, 0, 1), 0)->size = {2, 2};
  MakeImage("Red", canvasGo->transform(), {-96, 0}, {192, 192}, Color(1, 0, 0));
  MakeImage("Blue", canvasGo->transform(), {96, 0}, {192, 192}, Color(0, 0, 1));
  Frame();
  // One world unit = 48 px here; the centre is (135, 240).
  EXPECT_TRUE(IsRed(PixelAt(125, 240)));   // red image over the world sprite
  EXPECT_TRUE(IsBlue(PixelAt(145, 240)));  // blue image
  // y = 210 lies above the images, which start at 216, but inside the sprite, which starts at 192.
  EXPECT_TRUE(IsBlue(PixelAt(135, 210)));  // world sprite shows where no image is
  EXPECT_TRUE(IsWhite(PixelAt(135, 180)));
}

TEST_F(RenderPassTest, GroupAlphaAndClippingApplyToChildren) {
  GameObject* faded = GameObject::Create("Faded", canvasGo->transform(), true);
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  // The image covers the whole screen, so if the group's alpha were ignored the sample at (135,
  // 60) would be red.
  MakeImage("Invisible", faded->transform(), {}, {1080, 1920}, Color(1, 0, 0));

  // Clip adds nothing to RectClipper; it gives the test a concrete component to attach.
  struct Clip : RectClipper {};
  Image* viewport = MakeImage("Viewport", canvasGo->transform(), {0, -480}, {540, 240}, Color::White());
  viewport->gameObject()->AddComponent<Clip>();
  // Unclipped, the content would be 270 px square and cover x 0..270, y 225..495. The three white
  // samples around the viewport lie in that area, so they show the clipping.
  MakeImage("Content", viewport->transform(), {0, 0}, {1080, 1080}, Color(0, 0, 1));
  Frame();
  EXPECT_TRUE(IsWhite(PixelAt(135, 60)));  // the faded group drew nothing
  // The viewport spans x 67.5..202.5 and y 330..390 in pixels; its content is clipped there.
  EXPECT_TRUE(IsBlue(PixelAt(135, 360)));
  EXPECT_TRUE(IsWhite(PixelAt(40, 360)));
  EXPECT_TRUE(IsWhite(PixelAt(135, 320)));
  EXPECT_TRUE(IsWhite(PixelAt(135, 400)));
}

TEST_F(RenderPassTest, SpritesAndImagesTakeTheirNativeSize) {
  struct Case { const char* sprite; Vec2 size; } cases[] = {
      {"button", {240, 100}}, {"emoji:🐱", {136, 128}}, {"shape:circle", {100, 100}}};
  for (const Case& c : cases) {
    Image* img = MakeImage("I", canvasGo->transform(), {}, {10, 10}, Color::White(), c.sprite);
    img->SetNativeSize();
    EXPECT_EQ(img->transform()->size(), c.size) << c.sprite;
    SpriteRenderer* s = MakeSprite("S", {}, Color::White(), 0);
    s->sprite = c.sprite;
    s->SetNativeSize();
    // Sprites measure in world units at 100 native pixels each: the button's 240 becomes 2.4.
    EXPECT_NEAR(s->size.x, c.size.x / 100, 1e-5) << c.sprite;
  }
  Image* img = MakeImage("Aspect", canvasGo->transform(), {}, {480, 480}, Color::White(), "button");
  img->preserveAspect = true;
  // The button's 240:100 shape is fitted into 480x480. Width is the limit, so the height becomes
  // 480 * 100 / 240 = 200.
  Rect r = img->DrawnRect();
  EXPECT_FLOAT_EQ(r.width, 480);
  EXPECT_FLOAT_EQ(r.height, 200);
}

TEST_F(RenderPassTest, FilledAndSlicedImagesDraw) {
  Image* fill = MakeImage("Fill", canvasGo->transform(), {0, 480}, {540, 540}, Color(1, 0, 0), "shape:rect");
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::Method::Horizontal;
  // Half of the 135 px width puts the boundary at x = 135, between the samples at 100 and 170.
  fill->fillAmount = 0.5f;
  // A sliced rounded panel: its corners stay round, so the very corner pixel is clear.
  Image* panel = MakeImage("Panel", canvasGo->transform(), {0, -480}, {1000, 300}, Color(0, 0, 1),
                           "shape:rounded:40|slice:40");
  panel->type = Image::Type::Sliced;
  Frame();
  // Fill: x 67.5..202.5, y 52.5..187.5; the left half is red.
  EXPECT_TRUE(IsRed(PixelAt(100, 120)));
  EXPECT_TRUE(IsWhite(PixelAt(170, 120)));
  // Panel: x 10..260, y 322.5..397.5 (scale 0.25 px per canvas unit, corner radius 10 px).
  EXPECT_TRUE(IsBlue(PixelAt(135, 360)));
  EXPECT_TRUE(IsBlue(PixelAt(20, 360)));
  // The corner's arc is centred at (20, 332.5) with radius 10. The middle of pixel (11, 324) is
  // about 11.7 px away and so outside it; that of (17, 330) is about 3.2 px away and inside.
  EXPECT_TRUE(IsWhite(PixelAt(11, 324)));
  EXPECT_TRUE(IsBlue(PixelAt(17, 330)));
}

// Writes a scene to look at when TOLVARY_RENDER_DEMO_OUT names a PNG (the name gets "_scene").
TEST_F(RenderPassTest, DemoScene) {
  const char* out = std::getenv("TOLVARY_RENDER_DEMO_OUT");
  if (!out || !*out) GTEST_SKIP() << "set TOLVARY_RENDER_DEMO_OUT=file.png to write the demo scene";
  // Starts the renderer again at twice the fixture's width and height, for a picture that is
  // easier to look at.
  ASSERT_TRUE(Renderer::Instance().Init(true, 540, 960));
  Transform* root = canvasGo->transform();
  Image* bar = MakeImage("Bar", root, {0, 860}, {1080, 200}, Color(0.75f, 0.85f, 1.f), "");
  (void)bar;
  Image* btn = MakeImage("Hint", root, {380, 860}, {240, 110}, Color::White(), "button");
  (void)btn;
  Image* panel = MakeImage("Panel", root, {0, 100}, {900, 900}, Color::White(), "panel|slice:40");
  panel->type = Image::Type::Sliced;
  Image* cat = MakeImage("Cat", panel->transform(), {-200, 150}, {272, 256}, Color::White(), "emoji:🐱");
  (void)cat;
  Image* clock = MakeImage("Clock", panel->transform(), {200, 150}, {250, 250}, Color(1, 0.6f, 0.5f), "shape:circle");
  clock->type = Image::Type::Filled;
  clock->fillOrigin = 2;
  clock->fillAmount = 0.65f;
  Image* ok = MakeImage("Ok", panel->transform(), {0, -250}, {500, 140}, Color(0.45f, 0.8f, 0.6f),
                        "shape:rounded:30|slice:30");
  ok->type = Image::Type::Sliced;
  // The panel's lower edge is at -350 canvas units, about -1.8 in world units. At y = -3.5 both
  // sprites show below it.
  SpriteRenderer* s = MakeSprite("Star", {-1.5f, -3.5f, 0}, Color::White(), 0);
  s->sprite = "star";
  s->size = {1.5f, 1.5f};
  s->transform()->SetLocalEulerAngles({0, 0, 15});
  SpriteRenderer* hand = MakeSprite("Hand", {1.2f, -3.5f, 0}, Color::White(), 1);
  hand->sprite = "hand";
  // Called after the sprite is set, because the size comes from that sprite.
  hand->SetNativeSize();
  hand->flipX = true;
  // Frame() is not used here because it clears to white.
  Renderer::Instance().BeginFrame(Color(0.99f, 0.95f, 0.88f));
  RenderSystem::Draw();
  Renderer::Instance().EndFrame();
  std::string path = out;
  size_t dot = path.rfind(".png");
  // "out.png" becomes "out_scene.png", and a name without ".png" gets the whole suffix. The frame
  // demo in the other test file reads the same variable, so the two pictures don't overwrite each
  // other.
  path = (dot == std::string::npos ? path : path.substr(0, dot)) + "_scene.png";
  EXPECT_TRUE(Renderer::Instance().SaveScreenshot(path));
}

}  // namespace
