// Headless renderer, drawing primitives and the sprite atlas, checked pixel by pixel.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Draw.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"

using namespace tv;

namespace {

// Draws with the low-level primitives and the sprite atlas on a headless surface and compares
// single pixels with worked-out positions. The fixture opens a white frame, so a simple test
// draws, calls Flush() and then reads with PixelAt; tests with several cases begin a new frame for
// each. Coordinates passed to the primitives are output pixels with y down. The renderer and the
// atlas are shared by the whole process, so tests that change their settings put them back. The
// tests outside the fixture cover name parsing, shape rasterising and SVG sizes, and start no
// renderer.
struct Px { int r, g, b, a; };

Px PixelAt(int x, int y) {
  SDL_Surface* s = Renderer::Instance().HeadlessSurface();
  Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  // Channels are read through the surface's own format, so the tests don't depend on its byte
  // order.
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}
bool IsRed(Px p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool IsWhite(Px p) { return p.r > 240 && p.g > 240 && p.b > 240; }

// The order is bottom-left, bottom-right, top-right, top-left. For (40, 60, 100, 50) that gives
// (40, 110), (140, 110), (140, 60), (40, 60).
void Corners(float x, float y, float w, float h, Vec2 out[4]) {  // pixel rect, y down
  out[0] = {x, y + h};
  out[1] = {x + w, y + h};
  out[2] = {x + w, y};
  out[3] = {x, y};
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    ASSERT_TRUE(Renderer::Instance().Init(true, 270, 480)) << Renderer::Instance().LastError();
    // The frame is left open for the test to draw into; Flush() closes it, and pixels are read
    // after that.
    Renderer::Instance().BeginFrame(Color::White());
  }
  void TearDown() override { Renderer::Instance().Shutdown(); }
  void Flush() { Renderer::Instance().EndFrame(); }
};

TEST_F(RenderTest, ScreenshotIsAPngOfTheOutputSize) {
  Flush();
  // The leading :: picks GoogleTest's own TempDir() function, which returns a folder path ending
  // in a separator.
  std::string path = ::testing::TempDir() + "tolvary_render_shot.png";
  ASSERT_TRUE(Renderer::Instance().SaveScreenshot(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 270);
  EXPECT_EQ(s->h, 480);
  SDL_FreeSurface(s);
  std::remove(path.c_str());
  // A path that cannot be written must give false, not a silent success.
  EXPECT_FALSE(Renderer::Instance().SaveScreenshot("/nonexistent-dir/x.png"));
}

TEST_F(RenderTest, SolidQuadCoversExactlyItsPixels) {
  Vec2 q[4];
  Corners(40, 60, 100, 50, q);
  DrawSolidQuad(q, Color(1, 0, 0));
  Flush();
  EXPECT_TRUE(IsRed(PixelAt(40, 60)));
  // The quad spans x 40..140 and y 60..110 with the far edges excluded, so (139, 109) is its last
  // pixel. Outside, x = 39 touches the edge, while the other three samples leave a pixel of slack.
  EXPECT_TRUE(IsRed(PixelAt(139, 109)));
  EXPECT_TRUE(IsRed(PixelAt(90, 85)));
  EXPECT_TRUE(IsWhite(PixelAt(39, 85)));
  EXPECT_TRUE(IsWhite(PixelAt(141, 85)));
  EXPECT_TRUE(IsWhite(PixelAt(90, 58)));
  EXPECT_TRUE(IsWhite(PixelAt(90, 111)));
}

TEST_F(RenderTest, RadialQuarterFillCoversOneQuadrant) {
  // (origin, clockwise) -> the quadrant a quarter sweep covers, as (right?, top?).
  struct Case { int origin; bool clockwise; bool right, top; } cases[] = {
      {2, true, true, true},    // from the top, clockwise: top-right
      {2, false, false, true},  // from the top, counter-clockwise: top-left
      {0, true, false, false},  // from the bottom, clockwise: bottom-left
      {1, true, true, false},   // from the right, clockwise: bottom-right
      {3, true, false, true},   // from the left, clockwise: top-left
  };
  for (const Case& c : cases) {
    // A fresh frame clears the previous case's fill, which would otherwise still be red in its
    // quadrant.
    Renderer::Instance().BeginFrame(Color::White());
    Vec2 q[4];
    Corners(35, 140, 200, 200, q);  // centre (135, 240)
    DrawFilled(nullptr, q, FillMethod::Radial360, c.origin, c.clockwise, 0.25f, Color(1, 0, 0));
    Flush();
    for (int qx = 0; qx < 2; ++qx)
      for (int qy = 0; qy < 2; ++qy) {
        bool right = qx == 1, top = qy == 1;
        // The samples are the middles of the quadrants, 50 px from the centre (135, 240) each way.
        // Checking all four also catches red where none belongs.
        int x = right ? 185 : 85, y = top ? 190 : 290;
        bool expectRed = right == c.right && top == c.top;
        EXPECT_EQ(IsRed(PixelAt(x, y)), expectRed)
            << "origin " << c.origin << " cw " << c.clockwise << " quadrant " << right << top;
      }
  }
}

TEST_F(RenderTest, LinearFillsCoverTheirShare) {
  struct Case { FillMethod m; int origin; int x, y; bool red; } cases[] = {
      {FillMethod::Horizontal, 0, 60, 240, true},  {FillMethod::Horizontal, 0, 210, 240, false},
      {FillMethod::Horizontal, 1, 210, 240, true}, {FillMethod::Vertical, 0, 135, 320, true},
      {FillMethod::Vertical, 0, 135, 160, false},  {FillMethod::Vertical, 1, 135, 160, true},
  };
  for (const Case& c : cases) {
    Renderer::Instance().BeginFrame(Color::White());
    Vec2 q[4];
    Corners(35, 140, 200, 200, q);
    // 0.3 of 200 px is 60 px. The horizontal fills cover x 35..95 from origin 0 and 175..235 from
    // origin 1; the vertical ones cover y 280..340 from origin 0 and 140..200 from origin 1.
    DrawFilled(nullptr, q, c.m, c.origin, true, 0.3f, Color(1, 0, 0));
    Flush();
    EXPECT_EQ(IsRed(PixelAt(c.x, c.y)), c.red) << static_cast<int>(c.m) << " origin " << c.origin;
  }
}

TEST_F(RenderTest, NineSliceKeepsCornersUnscaled) {
  // 12x12 texture: a 4 px red frame around a white centre.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      bool frame = x < 4 || y < 4 || x >= 8 || y >= 8;
      // The centre is white and the frame red, so a border of the wrong width shows up as the
      // wrong colour at a sample.
      p[0] = 255; p[1] = p[2] = frame ? 0 : 255; p[3] = 255;
    }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(Renderer::Instance().Sdl(), s);
  // The texture holds its own copy of the pixels, so the surface can go at once.
  SDL_FreeSurface(s);
  for (float size : {60.f, 200.f}) {
    Renderer::Instance().BeginFrame(Color::Black());
    Vec2 q[4];
    Corners(20, 20, size, size, q);
    // Border 4 times scale 2 gives 8 px at either quad size. Plain stretching would make the frame
    // a third of the side: 20 px at size 60, about 67 px at size 200.
    DrawSliced(tex, q, SliceBorder{4, 4, 4, 4}, 2.f, Color::White());  // 8 px borders on screen
    Flush();
    // The last pixel inside the quad: 79 for size 60 and 219 for size 200.
    int far = 20 + static_cast<int>(size) - 1;
    // The left border covers pixels 20..27, so 27 is its last one; far - 7 is the first pixel of
    // the right border.
    for (auto [x, y] : {std::pair{21, 21}, {27, 27}, {far, far}, {far - 7, 21}})
      EXPECT_TRUE(IsRed(PixelAt(x, y))) << size << " at " << x << "," << y;
    // These points lie one pixel beyond the border, leaving 28 and far - 8 unchecked because
    // filtering may mix the colours there.
    for (auto [x, y] : {std::pair{29, 29}, {far - 9, far - 9}, {20 + static_cast<int>(size) / 2, 29}})
      EXPECT_TRUE(IsWhite(PixelAt(x, y))) << size << " at " << x << "," << y;
  }
  SDL_DestroyTexture(tex);
}

TEST_F(RenderTest, PolylineDrawsItsWidth) {
  std::vector<Vec2> pts = {{20, 100}, {200, 100}, {200, 300}};
  DrawPolyline(pts, 10.f, Color(1, 0, 0));
  Flush();
  // Width 10 is split evenly about the line: the horizontal part covers y 95..105 and the vertical
  // part x 195..205.
  EXPECT_TRUE(IsRed(PixelAt(100, 97)));
  EXPECT_TRUE(IsRed(PixelAt(100, 103)));
  EXPECT_TRUE(IsWhite(PixelAt(100, 108)));
  EXPECT_TRUE(IsRed(PixelAt(203, 101)));  // the mitred corner is filled
  EXPECT_TRUE(IsRed(PixelAt(198, 250)));
  EXPECT_TRUE(IsWhite(PixelAt(190, 250)));
}

TEST_F(RenderTest, TheScreenFillsEveryOutputShapeAndCoordinatesRoundTrip) {
  // The designed 1080x1920 fits inside the output and the screen grows along the longer
  // side: no bars on a tall phone, a tablet or a square window.
  struct Shape { int w, h; float screenW, screenH; } shapes[] = {
      {540, 960, 1080, 1920}, {540, 1170, 1080, 2340}, {1080, 2400, 1080, 2400},
      {768, 1024, 1440, 1920}, {1000, 1000, 1920, 1920}};
  Renderer& r = Renderer::Instance();
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    ASSERT_TRUE(r.Init(true, s.w, s.h));
    SDL_FRect vp = r.Viewport();
    EXPECT_FLOAT_EQ(vp.x, 0);
    EXPECT_FLOAT_EQ(vp.y, 0);
    EXPECT_FLOAT_EQ(vp.w, static_cast<float>(s.w));
    EXPECT_FLOAT_EQ(vp.h, static_cast<float>(s.h));
    EXPECT_EQ(Screen::width, static_cast<int>(s.screenW));
    EXPECT_EQ(Screen::height, static_cast<int>(s.screenH));
    // The corners of the output are the screen's corners.
    Vec2 bl = r.WindowToLogicalScreen({0, static_cast<float>(s.h)});
    EXPECT_NEAR(bl.x, 0, 1e-2);
    EXPECT_NEAR(bl.y, 0, 1e-2);
    Vec2 tr = r.WindowToLogicalScreen({static_cast<float>(s.w), 0});
    EXPECT_NEAR(tr.x, s.screenW, 1e-2);
    EXPECT_NEAR(tr.y, s.screenH, 1e-2);
    // With the camera sized to the screen (what the game's camera fit does), the screen and
    // the world agree at 192 canvas units per world unit, and pixels round-trip.
    r.SetCamera({0, 0}, s.screenH / 2.f / 192.f);
    // Offsets of +192 and -384 from the screen's centre are 1 and -2 world units.
    Vec3 w = r.LogicalScreenToWorld({s.screenW / 2 + 192, s.screenH / 2 - 384});
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, -2, 1e-4);
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{1, 1, 0}, Vec3{-2.5f, 4, 0}}) {
      Vec2 px = r.WorldToPixel(world);
      Vec3 back = r.PixelToWorld(px);
      EXPECT_NEAR(back.x, world.x, 1e-4);
      EXPECT_NEAR(back.y, world.y, 1e-4);
      Mat4 m = r.WorldToPixelMatrix();
      // The matrix is column-major: m[0] and m[5] scale, m[12] and m[13] shift. The camera isn't
      // turned, so the cross terms are left out.
      EXPECT_NEAR(m.m[0] * world.x + m.m[12], px.x, 1e-3);
      EXPECT_NEAR(m.m[5] * world.y + m.m[13], px.y, 1e-3);
    }
    EXPECT_NEAR(r.WorldToPixel({0, 0, 0}).x, s.w / 2.f, 1e-3);
    // The whole output is cleared to the frame's colour (no bar colour anywhere).
    r.BeginFrame({0.2f, 0.4f, 0.6f, 1});
    r.EndFrame();
    SDL_Surface* surf = r.HeadlessSurface();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{s.w - 1, s.h - 1}, std::pair{s.w / 2, 0}}) {
      // pitch is in bytes, and dividing by 4 turns it into pixels for the Uint32 index.
      Uint32 p = static_cast<Uint32*>(surf->pixels)[y * surf->pitch / 4 + x];
      Uint8 cr, cg, cb;
      SDL_GetRGB(p, surf->format, &cr, &cg, &cb);
      // The frame's blue is 0.6 * 255 = 153.
      EXPECT_EQ(cb, 153) << x << "," << y;
    }
  }
}

TEST_F(RenderTest, WindowModeWithoutDisplayFailsWithAHint) {
  // Tests run with the dummy video driver: there is no display to open a window on.
  Renderer& r = Renderer::Instance();
  EXPECT_FALSE(r.Init(false, 270, 480));
  // The error text must name the option that makes the renderer work without a display.
  EXPECT_NE(r.LastError().find("--headless"), std::string::npos) << r.LastError();
}

TEST_F(RenderTest, AtlasReusesTheTextureWithinABucket) {
  SpriteAtlas& a = SpriteAtlas::Instance();
  for (const char* name : {"star", "shape:rounded:24", "emoji:🐱"}) {
    SpriteTexture t1 = a.Get(name, 100, 100);
    ASSERT_NE(t1.texture, nullptr) << name;
    EXPECT_FALSE(t1.missing) << name;
    // Taken after the first request, so an unchanged count shows that the second one rasterised
    // nothing.
    size_t rasters = a.RasterCount();
    SpriteTexture t2 = a.Get(name, 101, 101);  // same bucket
    EXPECT_EQ(t1.texture, t2.texture) << name;
    EXPECT_EQ(a.RasterCount(), rasters) << name;
  }
  SpriteTexture small = a.Get("star", 100, 100), big = a.Get("star", 300, 300);
  EXPECT_NE(small.texture, big.texture);
  // A texture must be at least as large as requested, so drawing it never magnifies it.
  EXPECT_GE(big.width, 300);
  EXPECT_EQ(SpriteAtlas::BucketSize(100), SpriteAtlas::BucketSize(101));
  EXPECT_GE(SpriteAtlas::BucketSize(101), 101);
  // Rounding up to a bucket may cost at most about a quarter of the size: for 101 the limit is
  // 127.25.
  EXPECT_LE(SpriteAtlas::BucketSize(101), 101 * 1.25f + 1);
}

TEST_F(RenderTest, AtlasEvictsLeastRecentlyUsedOverBudget) {
  SpriteAtlas& a = SpriteAtlas::Instance();
  // Room for three 137 px square textures of four bytes a pixel, 225228 bytes. Six different
  // polygons are then requested, so older ones have to go.
  a.SetBudgetBytes(3 * 137 * 137 * 4);
  for (int i = 0; i < 6; ++i) {
    a.BeginFrame();  // one a frame: a frame keeps what it draws
    a.Get("shape:polygon:" + std::to_string(3 + i), 130, 130);
  }
  EXPECT_LE(a.CachedBytes(), 3u * 137 * 137 * 4);
  EXPECT_GE(a.CachedTextures(), 1u);
  // The atlas is shared, so later tests would inherit the small budget if it were not raised
  // again.
  a.SetBudgetBytes(96u << 20);
}

TEST_F(RenderTest, MissingSpriteDrawsAPlaceholderAndLogsOnce) {
  int warnings = 0;
  // The sink counts just the lines that mention this name; warnings about the other names in the
  // list are not measured.
  int sink = Log::AddSink([&](const std::string& line) {
    if (line.find("no_such_sprite") != std::string::npos) ++warnings;
  });
  SpriteAtlas& a = SpriteAtlas::Instance();
  // The first name comes twice to test the single warning. The others fail in different ways: a
  // path that climbs out of the content folder, an unknown shape, a slice that isn't a number, and
  // letters where an emoji belongs.
  for (const char* name : {"no_such_sprite", "no_such_sprite", "../../etc/passwd", "shape:blob", "star|slice:x", "emoji:abc"}) {
    SpriteTexture t = a.Get(name, 50, 50);
    EXPECT_TRUE(t.missing) << name;
    // A missing sprite still yields a texture, the placeholder, so callers can draw the result
    // without a special case.
    ASSERT_NE(t.texture, nullptr) << name;
    EXPECT_FALSE(a.Exists(name)) << name;
  }
  // The sink writes to the local `warnings`, so it must be removed before the test returns.
  Log::RemoveSink(sink);
  EXPECT_EQ(warnings, 1);
}

TEST(SpriteNames, ParseAndNativeSizes) {
  struct Case { const char* name; const char* base; SliceBorder border; bool ok; } cases[] = {
      {"shape:rounded:24|slice:24", "shape:rounded:24", {24, 24, 24, 24}, true},
      {"panel|slice:10,20,30,40", "panel", {10, 20, 30, 40}, true},
      {"emoji:🐱", "emoji:🐱", {}, true},
      {"panel|slice:1,2", "panel", {}, false},
      {"panel|tint:red", "panel", {}, false},
  };
  for (const Case& c : cases) {
    std::string base;
    SliceBorder b;
    EXPECT_EQ(SpriteAtlas::ParseName(c.name, &base, &b), c.ok) << c.name;
    // The base name is checked for the failing cases too: "panel|slice:1,2" is refused, yet base
    // is still "panel". The border is compared on success only.
    EXPECT_EQ(base, c.base);
    if (c.ok) {
      EXPECT_EQ(b.left, c.border.left) << c.name;
      EXPECT_EQ(b.bottom, c.border.bottom) << c.name;
      EXPECT_EQ(b.right, c.border.right) << c.name;
      EXPECT_EQ(b.top, c.border.top) << c.name;
    }
  }
  SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
  SpriteAtlas& a = SpriteAtlas::Instance();
  EXPECT_EQ(a.Info("emoji:🐱").nativeSize, Vec2(136, 128));
  EXPECT_EQ(a.Info("shape:star:5").nativeSize, Vec2(100, 100));
  EXPECT_EQ(a.Info("sprites/button").nativeSize, Vec2(240, 100));  // the SVG's own size
  // The sprite is found by its bare name with a slice suffix, just as the line above finds it with
  // its folder.
  EXPECT_TRUE(a.Info("button|slice:30").found);
}

TEST(Shapes, EdgesAreAntiAliasedAndCornersClear) {
  struct Case { const char* shape; float p1; bool cornerClear; } cases[] = {
      {"rect", 0, false}, {"rounded", 30, true}, {"circle", 0, true}, {"ring", 0.3f, true},
      {"polygon", 6, true}, {"triangle", 0, true}, {"star", 5, true},
  };
  for (const Case& c : cases) {
    SDL_Surface* s = RasterShape(c.shape, c.p1, 0, 64, 64);
    ASSERT_NE(s, nullptr) << c.shape;
    // Alpha is the fourth byte of each pixel in the surface that RasterShape returns.
    auto alpha = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0) == 0, c.cornerClear) << c.shape;
    bool ring = std::string(c.shape) == "ring";
    // The ring is hollow, so its centre is clear; the other shapes are fully opaque there.
    EXPECT_EQ(alpha(32, 32), ring ? 0 : 255) << c.shape;
    if (c.cornerClear) {
      // Counts pixels that are neither clear nor opaque. A hard-edged shape would have none.
      int partial = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) partial += alpha(x, y) > 0 && alpha(x, y) < 255;
      EXPECT_GT(partial, 16) << c.shape << ": edges should be soft";
    }
    SDL_FreeSurface(s);
  }
  // An unknown shape gives null and no surface to free.
  EXPECT_EQ(RasterShape("blob", 0, 0, 8, 8), nullptr);
}

// Not a check: writes a frame to look at when TOLVARY_RENDER_DEMO_OUT names a PNG.
TEST_F(RenderTest, DemoFrame) {
  const char* out = std::getenv("TOLVARY_RENDER_DEMO_OUT");
  if (!out || !*out) GTEST_SKIP() << "set TOLVARY_RENDER_DEMO_OUT=file.png to write the demo frame";
  Renderer& r = Renderer::Instance();
  ASSERT_TRUE(r.Init(true, 540, 960));
  r.BeginFrame(Color(0.99f, 0.95f, 0.88f));
  SpriteAtlas& a = SpriteAtlas::Instance();
  auto sprite = [&](const std::string& name, float x, float y, float w, float h, Color tint = Color::White()) {
    // The texture is requested at the size it will be drawn, so each sprite is rasterised for its
    // place on the sheet.
    SpriteTexture t = a.Get(name, w, h);
    Vec2 q[4], uv[4];
    Corners(x, y, w, h, q);
    FullUV(uv);
    DrawQuad(t.texture, q, uv, tint);
  };
  const char* art[] = {"button", "panel", "star", "heart", "arrow", "hand", "lock", "check", "cross"};
  for (int i = 0; i < 9; ++i) {
    SpriteInfo info = a.Info(art[i]);
    // The width is fixed and the height follows the native shape: a 240x100 button becomes
    // 150x62.5.
    float w = 150, h = 150 * info.nativeSize.y / info.nativeSize.x;
    // Three columns and three rows: i = 4 lands at (195, 180).
    sprite(art[i], 20 + (i % 3) * 175.f, 20 + (i / 3) * 160.f, w, h);
  }
  sprite("emoji:🐱", 20, 500, 136, 128);
  sprite("emoji:🍎", 170, 520, 68, 64);
  sprite("shape:circle", 260, 500, 90, 90, Color(0.55f, 0.8f, 1.f));
  sprite("shape:star:5", 360, 500, 90, 90, Color(1.f, 0.8f, 0.3f));
  sprite("shape:ring:0.25", 450, 500, 80, 80, Color(0.9f, 0.5f, 0.7f));
  sprite("shape:triangle", 20, 660, 80, 70, Color(0.5f, 0.8f, 0.5f));
  sprite("shape:polygon:6", 110, 650, 90, 90, Color(0.7f, 0.6f, 0.95f));
  // The unknown name is there on purpose, to show what the placeholder looks like.
  sprite("no_such_sprite", 210, 660, 60, 60);
  SpriteTexture rounded = a.Get("shape:rounded:24", 100, 100);
  Vec2 q[4];
  Corners(290, 650, 230, 90, q);
  DrawSliced(rounded.texture, q, SliceBorder{24, 24, 24, 24} , 1.f, Color(0.4f, 0.75f, 0.6f));
  Corners(40, 780, 150, 150, q);
  DrawFilled(a.Get("shape:circle", 150, 150).texture, q, FillMethod::Radial360, 2, true, 0.7f,
             Color(1.f, 0.55f, 0.45f));
  Corners(220, 800, 300, 40, q);
  DrawFilled(a.Get("shape:rounded:50", 300, 40).texture, q, FillMethod::Horizontal, 0, true, 0.6f,
             Color(0.45f, 0.7f, 1.f));
  // A rotated heart: corners of a rect turned 20 degrees about its centre.
  Vec2 c{370, 895};
  float an = 20 * kDeg2Rad, hw = 40, hh = 40;
  auto rot = [&](float x, float y) {
    // With y pointing down, a positive angle turns the picture clockwise on screen.
    return Vec2{c.x + x * std::cos(an) - y * std::sin(an), c.y + x * std::sin(an) + y * std::cos(an)};
  };
  // Same corner order as Corners, so the texture coordinates from FullUV match.
  Vec2 rq[4] = {rot(-hw, hh), rot(hw, hh), rot(hw, -hh), rot(-hw, -hh)};
  Vec2 uv[4];
  FullUV(uv);
  DrawQuad(a.Get("heart", 80, 80).texture, rq, uv, Color::White());
  std::vector<Vec2> line = {{230, 930}, {280, 870}, {330, 930}, {480, 870}};
  DrawPolyline(line.data(), 4, 8, Color(0.3f, 0.3f, 0.8f), Color(0.9f, 0.3f, 0.5f));
  r.EndFrame();
  EXPECT_TRUE(r.SaveScreenshot(out));
}

}  // namespace

// The headless pass blends rectangles itself (SoftBlit) instead of through SDL's blitters;
// both must draw the same picture: tinted, faded, scaled, mirrored, sliced, clipped, rotated.
TEST_F(RenderTest, DirectBlendingMatchesSdlDrawing) {
  SpriteAtlas& atlas = SpriteAtlas::Instance();
  // Both textures are fetched before either run, so the two pictures are drawn from the same
  // source pixels.
  SDL_Texture* circle = atlas.Get("shape:circle", 64, 64).texture;
  SDL_Texture* panel = atlas.Get("shape:rounded:24|slice:24", 96, 96).texture;
  ASSERT_TRUE(circle && panel);
  SDL_Surface* s = Renderer::Instance().HeadlessSurface();
  // Draws the fixed scene and returns a copy of its pixels. The copy is needed because the second
  // run draws over the same surface.
  auto scene = [&] {
    Renderer::Instance().BeginFrame(Color(0.2f, 0.4f, 0.6f));
    Vec2 q[4], uv[4];
    FullUV(uv);
    Corners(10, 10, 64, 64, q);  // exact size, plain
    DrawQuad(circle, q, uv, Color::White());
    // Fractional sizes put the far edges between pixels, where two ways of drawing are most likely
    // to round differently.
    Corners(80, 10, 90.5f, 70.25f, q);  // scaled, tinted and faded
    DrawQuad(circle, q, uv, Color(1, 0.5f, 0.2f, 0.6f));
    FullUV(uv, true, true);
    Corners(180, 10, 50, 80, q);  // mirrored both ways
    DrawQuad(circle, q, uv, Color(0.3f, 1, 0.3f));
    Corners(10, 100, 200, 120, q);  // nine-slice, faded
    DrawSliced(panel, q, SliceBorder{24, 24, 24, 24}, 1, Color(1, 1, 1, 0.8f));
    Corners(20, 240, 240, 60, q);  // translucent solid colour
    DrawSolidQuad(q, Color(1, 0, 0, 0.5f));
    SDL_Rect clip{30, 320, 60, 40};  // clipped
    SDL_RenderSetClipRect(Renderer::Instance().Sdl(), &clip);
    Corners(10, 300, 120, 90, q);
    // Resets the mirrored coordinates that the third quad left in uv.
    FullUV(uv);
    DrawQuad(circle, q, uv, Color::White());
    // The clip belongs to the SDL renderer and lasts until removed; left in place, it would cut
    // off the rotated quad.
    SDL_RenderSetClipRect(Renderer::Instance().Sdl(), nullptr);
    Vec2 r[4] = {{150, 420}, {230, 380}, {260, 440}, {180, 470}};  // rotated: SDL draws it either way
    DrawQuad(circle, r, uv, Color::White());
    Renderer::Instance().EndFrame();
    // Rows are packed without padding, so an index in one picture names the same pixel in the
    // other.
    std::vector<Uint32> px(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&px[static_cast<size_t>(y) * s->w], static_cast<Uint8*>(s->pixels) + y * s->pitch, s->w * 4u);
    return px;
  };
  std::vector<Uint32> direct = scene();
  SetSoftBlit(false);
  std::vector<Uint32> sdl = scene();
  // The switch outlives this test, so direct blending is turned back on for the ones that follow.
  SetSoftBlit(true);
  // Channels may differ by rounding; a pixel on a scaled edge may sample its neighbour.
  int far = 0;
  for (size_t i = 0; i < direct.size(); ++i) {
    // The largest difference over the four 8-bit channels. 0xFF102030 against 0xFF102834 differs
    // by 8 and 4, so worst is 8 and the pixel counts.
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((direct[i] >> shift) & 255) - static_cast<int>((sdl[i] >> shift) & 255)));
    if (worst > 3) ++far;
  }
  // 270 * 480 is 129600 pixels; a two-hundredth is 648, so the test passes with at most 647
  // differing by more than 3.
  EXPECT_LT(far, static_cast<int>(direct.size() / 200)) << far << " pixels differ by more than 3";
  if (const char* out = std::getenv("TOLVARY_RENDER_DIFF_OUT")) {  // the two pictures and where they differ
    std::vector<Uint32> diff(direct.size());
    // Black where the pictures agree and white where they don't. The comparison is exact, so
    // differences within the tolerance of 3 show up too.
    for (size_t i = 0; i < direct.size(); ++i) diff[i] = direct[i] == sdl[i] ? 0xFF000000u : 0xFFFFFFFFu;
    for (auto [name, px] : {std::pair{"direct", &direct}, std::pair{"sdl", &sdl}, std::pair{"diff", &diff}}) {
      // The surface borrows the vector's memory and doesn't copy it. The vectors must outlive it,
      // and freeing the surface leaves them intact.
      SDL_Surface* img = SDL_CreateRGBSurfaceWithFormatFrom(px->data(), s->w, s->h, 32, s->w * 4, SDL_PIXELFORMAT_ARGB8888);
      IMG_SavePNG(img, (std::string(out) + "_" + name + ".png").c_str());
      SDL_FreeSurface(img);
    }
  }
}

// The atlas takes an SVG's native size from its root element instead of rasterising it
// whole; for every shipped sprite that must be the size the rasteriser makes.
TEST(SvgSizeTest, TheDeclaredSizeIsTheRasterisedSizeForEverySprite) {
  // Counts the files compared, so an empty or nearly empty folder fails at the end instead of
  // passing without checking anything.
  int checked = 0;
  for (const auto& e : std::filesystem::directory_iterator(TOLVARY_TEST_DIR "/../content/sprites")) {
    if (e.path().extension() != ".svg") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Vec2 declared;
    ASSERT_TRUE(SvgDeclaredSize(svg, &declared)) << e.path().filename() << " gives no plain width and height";
    // The stream reads straight from svg's buffer, so the string must stay alive and unchanged
    // until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSVG_RW(rw);
    // The SVG loader leaves the stream open. Closing it before the assertion means that a failed
    // load doesn't leak it.
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << e.path().filename();
    EXPECT_EQ(declared.x, static_cast<float>(s->w)) << e.path().filename();
    EXPECT_EQ(declared.y, static_cast<float>(s->h)) << e.path().filename();
    SDL_FreeSurface(s);
    ++checked;
  }
  EXPECT_GT(checked, 10);
  Vec2 v;
  // Sizes that aren't plain numbers are turned down: a percentage, a viewBox alone, text without
  // an svg element, and millimetres.
  for (const char* bad : {"<svg width=\"50%\" height=\"10\">", "<svg viewBox=\"0 0 10 10\">", "no svg here",
                          "<svg width=\"10mm\" height=\"10mm\">"})
    EXPECT_FALSE(SvgDeclaredSize(bad, &v)) << bad;
}
