// The sprite cache's budget and art made ahead on the worker thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Draw.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpritePrefetch.h"

using namespace tv;

namespace {

class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    SpriteAtlas::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    ASSERT_TRUE(Renderer::Instance().Init(true, 270, 480)) << Renderer::Instance().LastError();
    SpriteAtlas::Instance().Clear();
  }
  void TearDown() override {
    SpriteAtlas::Instance().SetBudgetBytes(40u << 20);
    Renderer::Instance().Shutdown();
  }
};

std::vector<uint32_t> PixelsOf(const SpriteTexture& t) {
  soft::Pixels p;
  if (!t.texture || !TexturePixels(t.texture, &p)) return {};
  std::vector<uint32_t> out;
  for (int y = 0; y < p.h; ++y) out.insert(out.end(), p.data + y * p.pitch, p.data + y * p.pitch + p.w);
  return out;
}

SpriteTexture Draw(const SpriteRequest& r) {
  SpriteAtlas& a = SpriteAtlas::Instance();
  return r.exact ? a.GetExact(r.name, r.w, r.h) : a.Get(r.name, r.w, r.h);
}

TEST_F(SpriteCacheTest, BudgetEvictsTheLeastRecentlyUsedButNeverWhatTheFrameDraws) {
  SpriteAtlas& a = SpriteAtlas::Instance();
  const std::string A = "shape:polygon:3", B = "shape:polygon:4", C = "shape:polygon:5", D = "shape:polygon:6";
  a.BeginFrame();
  SpriteTexture first = a.Get(A, 130, 130);
  ASSERT_NE(first.texture, nullptr);
  a.SetBudgetBytes(2 * static_cast<size_t>(first.width) * first.height * 4);  // room for two
  a.Get(B, 130, 130);
  a.Get(C, 130, 130);
  // Three in one frame, over the budget: none goes while the frame may still draw it.
  EXPECT_EQ(a.CachedTextures(), 3u);
  EXPECT_EQ(a.Get(A, 130, 130).texture, first.texture);

  a.BeginFrame();
  a.Get(B, 130, 130);  // B used again: now the most recent of the old ones
  a.Get(D, 130, 130);  // over the budget: the least recent that this frame has not drawn go
  EXPECT_EQ(a.CachedTextures(), 2u);
  size_t rasters = a.RasterCount();
  a.Get(B, 130, 130);
  a.Get(D, 130, 130);
  EXPECT_EQ(a.RasterCount(), rasters) << "B and D stay";
  a.Get(C, 130, 130);
  EXPECT_EQ(a.RasterCount(), rasters + 1) << "C was evicted";
  a.Get(A, 130, 130);
  EXPECT_EQ(a.RasterCount(), rasters + 2) << "A was evicted";
}

TEST_F(SpriteCacheTest, ArtMadeAheadHasThePixelsOfArtMadeOnTheSpot) {
  const std::vector<SpriteRequest> cases = {
      {"star", 100, 100, false},                 // SVG in a size bucket
      {"star", 97, 61, true},                    // SVG at an exact size its aspect does not fill: resampled
      {"arcade_bear", 83, 83, true},             // SVG at an exact size
      {"shape:rounded:24", 120, 45, false},      // shape in buckets
      {"shape:star:5:0.4", 77, 91, true},        // shape at an exact size
      {"shape:rounded:30|slice:20", 64, 64, true},
      {"emoji:🐱", 136, 128, false},             // made in the frame slice, not on the worker
      {"emoji:🐶", 50, 47, true},                // resampled from the strike
  };
  SpriteAtlas& a = SpriteAtlas::Instance();
  for (const SpriteRequest& r : cases) {
    SCOPED_TRACE(r.name + " " + std::to_string(r.w) + "x" + std::to_string(r.h) + (r.exact ? " exact" : ""));
    a.Clear();
    a.BeginFrame();
    std::vector<uint32_t> inline_ = PixelsOf(Draw(r));
    ASSERT_FALSE(inline_.empty());

    a.Clear();
    a.BeginFrame();
    SpritePrefetch::Instance().Queue({r});
    SpritePrefetch::Instance().Finish();
    SpritePrefetch::Pump(1e9);
    size_t rasters = a.RasterCount(), adopted = a.AdoptedCount();
    EXPECT_GT(adopted, 0u);
    SpriteTexture ahead = Draw(r);
    EXPECT_EQ(a.RasterCount(), rasters) << "found ready, not made on the spot";
    EXPECT_EQ(PixelsOf(ahead), inline_);
  }
}

TEST_F(SpriteCacheTest, PixelsPlannedBeforeAClearAreDropped) {
  SpriteAtlas& a = SpriteAtlas::Instance();
  RasterJob job;
  ASSERT_TRUE(a.PlanJob("star", 100, 100, false, &job));
  a.Clear();  // say the content folder changed
  for (auto& [key, surface] : SpriteAtlas::Make(job)) a.OfferReady(key, surface, job.generation);
  EXPECT_EQ(a.ReadyCount(), 0u);
}

}  // namespace
