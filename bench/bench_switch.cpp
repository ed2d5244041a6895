// Level switches as a player meets them on a fresh start: every level visited for the first
// time, in order (N to N+1), once with its art made on the spot in its first frame, and once
// as the game plays it: the level is completed, the level-complete panel stays up for a
// second (its frames drawn) while the next level's art is made on the worker, then the
// panel's next-level button. Each switch is destroy + instantiate + first frame, drawn.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/Startup.h"
#include "core/StringHelper.h"
#include "boot/Boot.h"
#include "devtools/Monkey.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/render/TextCache.h"
#include "harness.h"
#include "levels/framework/BaseLevel.h"
#include "services/AdNetwork.h"

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

void DrawFrame() {
  tv::Renderer& r = tv::Renderer::Instance();
  r.BeginFrame(tv::Color(0.96f, 0.94f, 0.90f));
  tv::RenderSystem::Draw();
  r.EndFrame();
}

void StepDrawn(int frames) {
  for (int i = 0; i < frames; ++i) {
    tv::World::Get().Step(tv::Time::kFrameStep);
    DrawFrame();
  }
}

struct Switches {
  std::vector<double> us;
  std::string worst;
  double worstUs = -1;
  size_t rasters = 0, adopted = 0;  // made on the spot / found made ahead, in the switches
};

// Every level from the first, each switched to for the first time since a fresh start.
Switches FirstVisits(bool panel) {
  Switches out;
  std::string data = (fs::temp_directory_path() / ("tolvary-bench-switch-" + std::to_string(getpid()))).string();
  fs::create_directories(data);
  tv::PrefStore::Instance().Open(data);
  if (!tv::Renderer::Instance().Init(true, 540, 960)) return out;
  tv::Templates::ClearCache();
  tv::TextCache::Clear();
  InstallGame(true);
  SetAdSimulation("nofill");
  GameRoots roots = StartHeadlessGame();
  GameController* gc = roots.controller;
  const int count = gc->Levels().Count();
  DataManager::SetLevelUnlocked(count);
  tv::SpriteAtlas& atlas = tv::SpriteAtlas::Instance();
  StepDrawn(30);  // level 1 up and settled (and the start-up's look ahead at level 2 made)
  tv::SpritePrefetch::Instance().Finish();
  for (int n = 1; n < count; ++n) {
    quality::ClosePopups();
    DataManager::SetTextDate(StringHelper::LAST_TIME_CLAIMED_LUCKY_REWARD, tv::Clock::Now(), true);
    if (panel) {
      if (BaseLevel* level = gc->currentLevel.get()) level->CompleteLevel();
      StepDrawn(60);  // the panel's second
    } else {
      StepDrawn(2);
    }
    size_t r0 = atlas.RasterCount(), a0 = atlas.AdoptedCount(), x0 = tv::TextCache::BuildCount();
    auto t0 = SteadyClock::now();
    if (panel) gc->NextLevel();
    else gc->StartLevel(n + 1);
    auto t1 = SteadyClock::now();
    tv::World::Get().Step(tv::Time::kFrameStep);
    auto t2 = SteadyClock::now();
    DrawFrame();
    auto t3 = SteadyClock::now();
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    double us = ms(t0, t3) * 1000;
    out.rasters += atlas.RasterCount() - r0;
    out.adopted += atlas.AdoptedCount() - a0;
    out.us.push_back(us);
    if (us > out.worstUs) {
      out.worstUs = us;
      const DataLevel* row = gc->Levels().GetLevel(n + 1);
      out.worst = row ? row->PrefabName : std::to_string(n + 1);
    }
    if (std::getenv("TOLVARY_BENCH_DETAIL"))
      std::fprintf(stderr, "first visit %d: %.2f ms (start %.2f, step %.2f, draw %.2f), %zu made on the spot, %zu made ahead, %zu texts\n",
                   n + 1, us / 1000, ms(t0, t1), ms(t1, t2), ms(t2, t3), atlas.RasterCount() - r0,
                   atlas.AdoptedCount() - a0, tv::TextCache::BuildCount() - x0);
  }
  tv::SpritePrefetch::Instance().Finish();
  tv::World::Get().SendQuit();
  tv::World::Get().Clear();
  GameScenes::ResetForTests();
  tv::Renderer::Instance().Shutdown();
  tv::PrefStore::Instance().Close();
  std::error_code ec;
  fs::remove_all(data, ec);
  return out;
}

}  // namespace

BENCHMARK_CASE("game: first visits in order") {
  tv::Log::SetConsole(false);
  for (bool panel : {false, true}) {
    Switches s = FirstVisits(panel);
    if (s.us.empty()) {
      ctx.ReportValue("level switch, first visit in order", 0, "ms", 0, true, "no levels (or no renderer)");
      return;
    }
    char note[200];
    std::snprintf(note, sizeof note, "slowest %s %.1f ms; %zu textures made in the switches, %zu found made ahead",
                  s.worst.c_str(), s.worstUs / 1000, s.rasters, s.adopted);
    ctx.Report(panel ? "level switch, first visit in order: after the panel" : "level switch, first visit in order: at once",
               s.us, panel ? 4000 : 0, note);
  }
}
