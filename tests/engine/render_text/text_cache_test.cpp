/*
 * Exercises TextCache through a software renderer: equal inputs reuse a texture, the least
 * recently used entries go when a count or byte limit is passed, and clearing can be limited to
 * one renderer. The cache is shared static state, so the fixture resets its limits and contents,
 * and tests compare build counts with a starting value. The Emoji tests skip the fixture. They
 * check the surfaces made from emoji text, which the caller must free, the length of emoji
 * sequences, and the colour of scaled edges.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Emoji.h"
#include "engine/render/TextCache.h"

namespace tv {
namespace {

// The order of teardown matters: cached textures first, then the renderer that owns them, then the
// surface it draws into.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    TextCache::Clear();
    // The eviction test lowers the capacity to 2 and TearDown does not restore it, so it is set
    // again here.
    TextCache::SetCapacity(256);
    TextCache::SetBudgetBytes(TextCache::kDefaultBudgetBytes);
  }
  void TearDown() override {
    TextCache::SetBudgetBytes(TextCache::kDefaultBudgetBytes);
    // SDL_DestroyRenderer frees the renderer's textures, so entries still cached after it would
    // point at freed memory.
    TextCache::Clear(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  SDL_Texture* Get(const std::string& text, const TextStyle& style = {}, int w = 200, int h = 60) {
    return TextCache::Get(renderer_, text, style, w, h);
  }
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextCacheTest, SameInputsReuseTheTexture) {
  const size_t builds = TextCache::BuildCount();
  SDL_Texture* a = Get("Hello");
  ASSERT_NE(a, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(a, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 60);
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(Get("Hello"), a);
  EXPECT_EQ(TextCache::BuildCount(), builds + 1);

  // Any input that changes the pixels makes a new entry.
  TextStyle red;
  red.color = Color(1, 0, 0, 1);
  TextStyle right;
  right.hAlign = HAlign::Right;
  TextStyle rtl;
  rtl.direction = TextDirection::RTL;
  Get("Hello!");
  Get("Hello", red);
  Get("Hello", right);
  Get("Hello", rtl);
  Get("Hello", {}, 201, 60);
  Get("Hello", {}, 200, 61);
  // Seven builds: the first "Hello", then one each for a change of text, colour, alignment,
  // direction, width and height.
  EXPECT_EQ(TextCache::BuildCount(), builds + 7);
  EXPECT_EQ(TextCache::Size(), 7u);
  TextCache::Clear();
  EXPECT_EQ(TextCache::Size(), 0u);
}

TEST_F(TextCacheTest, LeastRecentlyUsedIsEvicted) {
  TextCache::SetCapacity(2);
  Get("A");
  Get("B");
  Get("A");  // A is now the most recent
  Get("C");  // evicts B
  EXPECT_EQ(TextCache::Size(), 2u);
  // Taken after the eviction: A and C must be hits and add nothing, while B has to be built again
  // and adds one.
  const size_t builds = TextCache::BuildCount();
  Get("A");
  Get("C");
  EXPECT_EQ(TextCache::BuildCount(), builds);
  Get("B");
  EXPECT_EQ(TextCache::BuildCount(), builds + 1);
}

// Past the byte budget the least recently used textures go, whatever their count; the one just
// made stays even when it alone is over the budget, and the bytes held follow every removal.
TEST_F(TextCacheTest, BytesHeldStayWithinTheBudget) {
  // 200 x 60 pixels of 4 bytes are 48000 bytes, so the budget below is 96000.
  const size_t one = 200 * 60 * 4;
  TextCache::SetBudgetBytes(2 * one);
  Get("A");
  Get("B");
  EXPECT_EQ(TextCache::Bytes(), 2 * one);
  Get("A");
  Get("C");  // evicts B
  EXPECT_EQ(TextCache::Size(), 2u);
  EXPECT_EQ(TextCache::Bytes(), 2 * one);
  const size_t builds = TextCache::BuildCount();
  Get("A");
  Get("C");
  EXPECT_EQ(TextCache::BuildCount(), builds);

  // 400 x 60 x 4 is 96000 bytes, the whole budget, so nothing else can stay beside it.
  Get("Wide", {}, 400, 60);  // alone over the budget: kept, everything else goes
  EXPECT_EQ(TextCache::Size(), 1u);
  EXPECT_EQ(TextCache::Bytes(), 2 * one);
  EXPECT_NE(Get("Wide", {}, 400, 60), nullptr);
  EXPECT_EQ(TextCache::BuildCount(), builds + 1);

  TextCache::SetBudgetBytes(TextCache::kDefaultBudgetBytes);
  Get("A");
  Get("B");
  TextCache::Clear(renderer_);
  EXPECT_EQ(TextCache::Bytes(), 0u);
}

TEST_F(TextCacheTest, ClearingOneRendererKeepsTheOthers) {
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* second = SDL_CreateSoftwareRenderer(other);
  ASSERT_NE(second, nullptr);
  Get("Hi");
  // An SDL texture works only with the renderer that made it, so the same text, style and size
  // need a second entry.
  TextCache::Get(second, "Hi", {}, 200, 60);
  EXPECT_EQ(TextCache::Size(), 2u);
  TextCache::Clear(second);
  EXPECT_EQ(TextCache::Size(), 1u);
  SDL_DestroyRenderer(second);
  SDL_FreeSurface(other);
}

TEST(Emoji, StrikeImagesAreInColour) {
  const struct {
    const char* text;
    int width;  // one glyph per picture
  } cases[] = {
      {"\U0001F431", 136},                                    // cat
      {"\U0001F3F3\uFE0F\u200D\U0001F308", 136},               // rainbow flag (ZWJ sequence)
      {"\U0001F1EE\U0001F1F7", 136},                          // flag pair
      {"\u2764\uFE0F", 136},                                  // heart with emoji selector
  };
  for (const auto& c : cases) {
    SDL_Surface* s = RenderEmoji(c.text);
    ASSERT_NE(s, nullptr) << c.text;
    EXPECT_EQ(s->w, c.width) << c.text;
    EXPECT_EQ(s->h, 128) << c.text;
    int colourful = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      // The pitch counts bytes and may include padding, so the row is found with a byte pointer
      // before the cast to pixels.
      const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
        // Grey has equal channels and is not counted; (255, 160, 0) is. A glyph drawn in one shade
        // of grey would score zero.
        if (a > 200 && (std::abs(r - g) > 40 || std::abs(g - b) > 40)) ++colourful;
      }
    }
    SDL_UnlockSurface(s);
    EXPECT_GT(colourful, 500) << c.text;
    SDL_FreeSurface(s);
  }
  EXPECT_EQ(RenderEmoji(""), nullptr);
  EXPECT_EQ(RenderEmoji("a"), nullptr);
}

// Lengths are in code points: the family is three people and two joiners, so 5. Zero means no
// emoji starts there, as with a bare digit.
TEST(Emoji, SequenceLength) {
  const struct {
    std::u32string text;
    size_t length;
  } cases[] = {
      {U"\U0001F431x", 1},
      {U"\U0001F44D\U0001F3FD", 2},                       // skin tone
      {U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 5},  // family
      {U"1\uFE0F\u20E3", 3},                              // keycap
      {U"\U0001F1EE\U0001F1F7", 2},                       // flag
      {U"\u2764\uFE0F", 2},
      {U"\u2764\uFE0E", 0},                               // text presentation asked for
      {U"a", 0},
      {U"1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(EmojiSequenceLength(c.text, 0), c.length);
}

TEST(Emoji, SmoothScaleKeepsColourAtTheEdges) {
  SDL_Surface* strike = RenderEmoji("\U0001F431");
  ASSERT_NE(strike, nullptr);
  SDL_Surface* small = ScaleSurfaceSmooth(strike, 34, 32);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->w, 34);
  EXPECT_EQ(small->h, 32);
  // No dark halo: half-covered pixels keep the brightness of their neighbours.
  int dark = 0, partial = 0;
  for (int y = 0; y < small->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(small->pixels) + y * small->pitch);
    for (int x = 0; x < small->w; ++x) {
      const Uint32 p = row[x];
      const int a = p >> 24;
      if (a > 10 && a < 200) {
        ++partial;
        // The sum does not depend on channel order. If transparent black were averaged into the
        // colour, a pixel one tenth covered by (240, 160, 40) would become (24, 16, 4), sum 44,
        // and count as dark.
        if (((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) < 60) ++dark;
      }
    }
  }
  EXPECT_GT(partial, 10);
  // Some dark pixels are allowed: of 40 partial ones, up to 9.
  EXPECT_LT(dark, partial / 4);
  SDL_FreeSurface(small);
  SDL_FreeSurface(strike);
  EXPECT_EQ(ScaleSurfaceSmooth(nullptr, 10, 10), nullptr);
}

}  // namespace
}  // namespace tv
