// Logic per frame of level 1 at rest, on a fresh start and again after every level of the
// registry was visited (their templates then sit in the template cache): a frame costs what
// is active, so the two figures match, and so do the frame lists' sizes. Its file name sorts
// after bench_game.cpp, so it runs after the levels case and leaves that case's memory
// figures its own.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "devtools/Monkey.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game_session.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

std::string FrameListNote() {
  tv::World::FrameListSizes s = tv::World::Get().frameListSizes();
  char buf[200];
  std::snprintf(buf, sizeof buf, "frame lists: %zu awake, %zu update, %zu late update, %zu fixed, %zu starting; %zu templates cached (%.1f MB)",
                s.awake, s.update, s.lateUpdate, s.fixedUpdate, s.starting, tv::Templates::CachedCount(),
                tv::Templates::CachedBytes() / 1048576.0);
  return buf;
}

}  // namespace

BENCHMARK_CASE("game: level 1 at rest") {
  bench::GameSession session((fs::temp_directory_path() / ("tolvary-bench-rest-" + std::to_string(getpid()))).string());
  GameController* gc = session.controller();
  if (!gc) {
    ctx.ReportValue("level 1 at rest", 0, "us", 0, true, "renderer init failed");
    return;
  }
  std::vector<int> ids;
  for (const quality::LevelScript& ls : quality::RegistryScripts(TOLVARY_BENCH_SCRIPTS)) ids.push_back(ls.id);
  int highest = 1;
  for (int id : ids) highest = std::max(highest, id);
  DataManager::SetLevelUnlocked(highest);
  const int frames = ctx.shortRun ? 120 : 1200;
  auto atRest = [&](const std::string& when) {
    gc->StartLevel(1);
    tv::World::Get().Advance(60);  // past its first frames
    auto s = ctx.Sample(frames, [] { tv::World::Get().Step(tv::Time::kFrameStep); });
    ctx.Report("logic per frame: level 1 at rest, " + when, s, 1000, FrameListNote());
  };
  atRest("fresh start");
  for (int id : ids) {
    gc->StartLevel(id);
    tv::World::Get().Advance(3);
  }
  atRest("after " + std::to_string(ids.size()) + " levels visited");
}
