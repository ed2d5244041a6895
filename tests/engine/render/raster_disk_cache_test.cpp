// The picture cache on disk: what is kept comes back pixel for pixel, a damaged file is
// refused and written anew, a changed picture misses, the folder keeps to its bound.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Draw.h"
#include "engine/render/RasterDiskCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/core/TempDir.h"

using namespace tv;
namespace fs = std::filesystem;

namespace {

// Exercises the disk cache of rasterised pictures, first directly with generated surfaces and then
// through the sprite atlas. The cache is one process-wide object, so the fixture gives it a fresh
// folder and a known budget before each test. The direct tests store a pattern under a content
// hash and load it back; the damage test alters the file in between. The atlas test empties memory
// and counts disk hits to show where the second pictures came from. Callers free the surfaces they
// are given.
SDL_Surface* Pattern(int w, int h, uint8_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows step by pitch, which may be larger than w * 4.
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      // The casts wrap modulo 256: with seed 5, x = 39 gives 39 * 7 + 5 = 278, kept as 22. Alpha
      // is x + y, so partly transparent pixels are covered as well.
      p[0] = static_cast<uint8_t>(x * 7 + seed), p[1] = static_cast<uint8_t>(y * 13), p[2] = seed, p[3] = static_cast<uint8_t>(x + y);
    }
  return s;
}

// The same colours at every pixel (the cache may keep another byte order).
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  // The sizes must match before the loops run, because they take their bounds from `a` alone.
  if (a->w != b->w || a->h != b->h) return false;
  auto at = [](const SDL_Surface* s, int x, int y) {
    Uint32 v;
    std::memcpy(&v, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 c[4];
    // Each pixel is decoded through its own surface's format. Colour under zero alpha counts too:
    // Pattern's pixel (0, 0) with seed 5 is (5, 0, 5, 0).
    SDL_GetRGBA(v, s->format, &c[0], &c[1], &c[2], &c[3]);
    return std::array<Uint8, 4>{c[0], c[1], c[2], c[3]};
  };
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (at(a, x, y) != at(b, x, y)) return false;
  return true;
}

class RasterDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    cache().SetFolder(dir_.path() + "/raster");
    // 64 MiB, set again for each test because the bound test lowers the budget of the shared
    // cache.
    cache().SetBudgetBytes(64u << 20);
  }
  void TearDown() override { cache().SetFolder(""); }
  static RasterDiskCache& cache() { return RasterDiskCache::Instance(); }
  // Destroyed after TearDown, so the folder outlives the last cache call of the fixture.
  TempDir dir_;
};

TEST_F(RasterDiskCacheTest, AKeptPictureComesBackPixelForPixelAndOnlyForItsContentAndSize) {
  const uint64_t key = RasterDiskCache::ContentHash("<svg>one</svg>");
  EXPECT_EQ(cache().Load(key, 40, 30), nullptr);  // nothing kept yet
  SDL_Surface* made = Pattern(40, 30, 5);
  cache().Store(key, made);
  EXPECT_TRUE(fs::exists(cache().PathFor(key, 40, 30)));

  SDL_Surface* back = cache().Load(key, 40, 30);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(SamePixels(made, back));
  SDL_FreeSurface(back);
  // Another size, or a picture made from other content, is another file.
  EXPECT_EQ(cache().Load(key, 41, 30), nullptr);
  EXPECT_NE(RasterDiskCache::ContentHash("<svg>one</svg>"), RasterDiskCache::ContentHash("<svg>one </svg>"));
  EXPECT_EQ(cache().Load(RasterDiskCache::ContentHash("<svg>one </svg>"), 40, 30), nullptr);

  // Through LoadOrMake: the same content is not made again; edited content is.
  int makes = 0;
  auto make = [&] { ++makes; return Pattern(40, 30, 9); };
  // The first "two" is made, the second is a hit, "TWO" is made because its text differs, and the
  // last "two" is a hit again: two makes in four calls.
  for (const char* content : {"<svg>two</svg>", "<svg>two</svg>", "<svg>TWO</svg>", "<svg>two</svg>"}) {
    SDL_Surface* s = cache().LoadOrMake(content, 40, 30, make);
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
  }
  EXPECT_EQ(makes, 2);
  SDL_FreeSurface(made);
}

TEST_F(RasterDiskCacheTest, ADamagedOrTruncatedFileIsRefusedDeletedAndWrittenAnew) {
  struct Damage {
    const char* what;
    std::function<void(const std::string& path)> apply;
  };
  auto patch = [](long at, char byte) {  // at < 0: from the end
    return [at, byte](const std::string& path) {
      // Opening for both reading and writing keeps the existing bytes, so put replaces one byte
      // and the length stays the same.
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(at, at < 0 ? std::ios::end : std::ios::beg);
      f.put(byte);
    };
  };
  const Damage damages[] = {
      {"truncated in the pixels", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 7); }},
      {"cut to the header", [](const std::string& p) { fs::resize_file(p, 20); }},
      {"empty", [](const std::string& p) { fs::resize_file(p, 0); }},
      {"one pixel byte changed", patch(-5, '\x5a')},
      {"another format version", patch(7, '9')},
      {"a longer file", [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "more"; }},
  };
  SDL_Surface* made = Pattern(24, 16, 1);
  for (const Damage& d : damages) {
    // The damage text doubles as picture content. Its hash is the key here, and LoadOrMake gets
    // the same text below, so both reach the same file.
    const uint64_t key = RasterDiskCache::ContentHash(d.what);
    cache().Store(key, made);
    const std::string path = cache().PathFor(key, 24, 16);
    d.apply(path);
    // Refused() is a running count, so each case compares it with the value just before its own
    // load.
    const size_t refused = cache().Refused();
    EXPECT_EQ(cache().Load(key, 24, 16), nullptr) << d.what;
    EXPECT_EQ(cache().Refused(), refused + 1) << d.what;
    EXPECT_FALSE(fs::exists(path)) << d.what;
    // The next rasterisation writes it again, and it reads back.
    SDL_Surface* s = cache().LoadOrMake(d.what, 24, 16, [&] { return Pattern(24, 16, 1); });
    ASSERT_NE(s, nullptr) << d.what;
    SDL_FreeSurface(s);
    SDL_Surface* back = cache().Load(key, 24, 16);
    ASSERT_NE(back, nullptr) << d.what;
    EXPECT_TRUE(SamePixels(made, back)) << d.what;
    SDL_FreeSurface(back);
  }
  SDL_FreeSurface(made);
}

TEST_F(RasterDiskCacheTest, TheFolderKeepsToItsBoundDroppingTheOldestFiles) {
  // 40 bytes plus 64 * 64 * 4 of pixels is 16424. The budget of five is 82120, while twelve such
  // pictures need 197088.
  const size_t one = 40 + 64 * 64 * 4;
  cache().SetBudgetBytes(5 * one);
  SDL_Surface* s = Pattern(64, 64, 3);
  for (int i = 0; i < 12; ++i) cache().Store(RasterDiskCache::ContentHash("pic" + std::to_string(i)), s);
  SDL_FreeSurface(s);
  EXPECT_LE(cache().FolderBytes(), 5 * one);
  // The lower bound rules out a cache that meets its budget by dropping everything.
  EXPECT_GE(cache().FolderBytes(), one);
  SDL_Surface* newest = cache().Load(RasterDiskCache::ContentHash("pic11"), 64, 64);
  EXPECT_NE(newest, nullptr);
  if (newest) SDL_FreeSurface(newest);
}

TEST_F(RasterDiskCacheTest, TheAtlasDrawsASecondStartFromDiskWithTheSamePixels) {
  SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
  ASSERT_TRUE(Renderer::Instance().Init(true, 270, 480)) << Renderer::Instance().LastError();
  auto pixels = [](SpriteTexture t) {
    soft::Pixels p;
    std::vector<uint32_t> out;
    if (!t.texture || !TexturePixels(t.texture, &p)) return out;
    // Here pitch counts pixels, not bytes, since it is added to a pixel pointer. Copying row by
    // row leaves out any padding.
    for (int y = 0; y < p.h; ++y) out.insert(out.end(), p.data + y * p.pitch, p.data + y * p.pitch + p.w);
    return out;
  };
  SpriteAtlas& a = SpriteAtlas::Instance();
  std::vector<uint32_t> first[2];
  const char* names[2] = {"star", "shape:rounded:24"};
  for (int i = 0; i < 2; ++i) first[i] = pixels(a.GetExact(names[i], 90, 70));
  a.Clear();  // as a new start: nothing in memory
  SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
  // Read after the first round, so the check below counts one hit for each of the two names in the
  // second round.
  const size_t hits = cache().Hits();
  for (int i = 0; i < 2; ++i) {
    // Two empty results would compare equal, so the first round must be shown to hold pixels.
    EXPECT_FALSE(first[i].empty()) << names[i];
    EXPECT_EQ(pixels(a.GetExact(names[i], 90, 70)), first[i]) << names[i];
  }
  EXPECT_EQ(cache().Hits(), hits + 2);
  a.Clear();
  Renderer::Instance().Shutdown();
}

}  // namespace
