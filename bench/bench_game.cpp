// The game as a player meets it, over whatever the level registry holds:
//  - cold start of the real `tolvary` to its first interactive level frame, headless and in a
//    window, each run next to a bare SDL program that only opens a window, creates a renderer
//    and presents one frame (the ratio of the medians is the figure);
//  - level switch (destroy + instantiate + first frame, drawn): a first visit of every level
//    in player order from a fresh start (N to N+1, nothing of N+1 parsed or rasterised yet),
//    and repeat visits, reported apart;
//  - logic time per frame for every level while its solution plays, the worst level judged;
//  - every solution played one after another in this process: one that fails here but
//    passes alone (in a process of its own) fails the bench, since some state leaked into it;
//  - a full frame (step + draw) in the software renderer at 540x960;
//  - peak resident memory over one playthrough of every level, and its growth over ten.
// The window case needs a display: without DISPLAY it starts its own Xvfb when there is one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/StringHelper.h"
#include "core/GameController.h"
#include "core/Startup.h"
#include "boot/Boot.h"
#include "devtools/Monkey.h"
#include "devtools/PlayScript.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/TextCache.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SoftBlit.h"
#include "game_session.h"
#include "harness.h"
#include "services/AdNetwork.h"

extern char** environ;

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

namespace {

std::string MakeTempDir(const char* tag) {
  std::string pattern = (fs::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

// ---- child processes ------------------------------------------------------------

// The environment of this process with some variables set (value "") or removed (null).
std::vector<std::string> Environment(const std::vector<std::pair<std::string, const char*>>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    bool changed = false;
    for (auto& [k, v] : changes)
      if (kv.compare(0, k.size() + 1, k + "=") == 0) changed = true;
    if (!changed) env.push_back(kv);
  }
  for (auto& [k, v] : changes)
    if (v) env.push_back(k + "=" + v);
  return env;
}

std::vector<char*> CStrings(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Runs a program until it prints a line containing `marker`; returns the microseconds from
// the spawn to that line, or -1 (not started, exited early or 30 s passed). The program is
// then left to quit by itself (killed after 10 s).
double TimeToMarker(std::vector<std::string> args, std::vector<std::string> env, const std::string& marker) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = CStrings(args), envp = CStrings(env);
  pid_t pid = 0;
  auto t0 = SteadyClock::now();
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  double us = -1;
  if (rc == 0) {
    std::string seen;
    char buf[4096];
    for (;;) {
      double waited = std::chrono::duration<double>(SteadyClock::now() - t0).count();
      if (waited > 30) break;
      pollfd p{out[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<size_t>(n));
      if (seen.find(marker) != std::string::npos) {
        us = std::chrono::duration<double, std::micro>(SteadyClock::now() - t0).count();
        break;
      }
    }
    for (int i = 0; i < 1000; ++i) {  // up to 10 s to quit
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) { pid = 0; break; }
      usleep(10000);
    }
    if (pid) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  close(out[0]);
  return us;
}

// An Xvfb server of this bench's own (stopped at the end of the case), for the window case
// when there is no display.
struct OwnDisplay {
  pid_t pid = 0;
  std::string display;
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"};
    std::vector<char*> argv = CStrings(args);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&pid, "Xvfb", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) { pid = 0; close(fds[0]); return false; }
    std::string num;
    char c;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') num += c;
    close(fds[0]);
    if (num.empty()) { Stop(); return false; }
    display = ":" + num;
    return true;
  }
  void Stop() {
    if (!pid) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }
  ~OwnDisplay() { Stop(); }
};

void ColdStart(bench::Context& ctx, bool window) {
  const std::string mode = window ? "window" : "headless";
  std::vector<std::pair<std::string, const char*>> envChanges = {{"SDL_AUDIODRIVER", "dummy"}};
  OwnDisplay own;
  std::string note = window ? "" : "software renderer";
  if (window) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      if (!own.Start()) {
        ctx.ReportValue("cold start, " + mode + ": game / bare SDL", 0, "x", 1.5, true,
                        "skipped: no display and no Xvfb");
        return;
      }
      envChanges.push_back({"DISPLAY", own.display.c_str()});
      note = "Xvfb (started by the bench)";
    } else {
      note = std::string("DISPLAY ") + display;
    }
    envChanges.push_back({"SDL_VIDEODRIVER", nullptr});
  } else {
    envChanges.push_back({"SDL_VIDEODRIVER", "dummy"});
  }
  std::vector<std::string> env = Environment(envChanges);
  std::vector<double> game, bare;
  int runs = ctx.shortRun ? 3 : 15;
  for (int i = 0; i < runs; ++i) {
    // Side by side: one of each per round, each game run with a new save folder.
    std::string data = MakeTempDir("tolvary-bench-cold");
    std::vector<std::string> args = {TOLVARY_BENCH_GAME, "--exit-after-first-level-frame", "--data-dir", data};
    if (!window) args.insert(args.begin() + 1, "--headless");
    double g = TimeToMarker(args, env, "first level frame");
    double b = TimeToMarker({TOLVARY_BENCH_BARE_SDL}, env, "presented");
    std::error_code ec;
    fs::remove_all(data, ec);
    if (g < 0 || b < 0) {
      ctx.ReportValue("cold start, " + mode + ": game / bare SDL", 0, "x", 1.5, true,
                      g < 0 ? "the game did not reach a level frame" : "the bare SDL program failed");
      return;
    }
    game.push_back(g);
    bare.push_back(b);
  }
  ctx.Report("cold start, " + mode + ": game", game, 0, "to the first interactive level frame");
  ctx.Report("cold start, " + mode + ": bare SDL", bare, 0, "window + renderer + one present");
  ctx.ReportValue("cold start, " + mode + ": game / bare SDL", bench::Median(game) / bench::Median(bare), "x", 1.5,
                  true, note + ", medians");
}

// ---- the game in this process -----------------------------------------------------

// Times every logic frame (from the first system's PreUpdate to the last one's EndOfFrame)
// and, when asked, draws every Nth frame after the logic.
struct FrameClock {
  struct Begin : tv::System {
    FrameClock* c;
    explicit Begin(FrameClock* owner) : c(owner) {}
    void PreUpdate() override { c->t0 = SteadyClock::now(); }
    int Order() const override { return INT_MIN; }
  };
  struct End : tv::System {
    FrameClock* c;
    explicit End(FrameClock* owner) : c(owner) {}
    void EndOfFrame() override {
      if (c->samples) c->samples->push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - c->t0).count());
      if (c->drawEvery > 0 && ++c->frame % c->drawEvery == 0) c->Draw();
    }
    int Order() const override { return INT_MAX; }
  };
  SteadyClock::time_point t0;
  std::vector<double>* samples = nullptr;
  int drawEvery = 0, frame = 0;
  Begin begin{this};
  End end{this};
  FrameClock() {
    tv::World::Get().AddSystem(&begin);
    tv::World::Get().AddSystem(&end);
  }
  ~FrameClock() {
    tv::World::Get().RemoveSystem(&begin);
    tv::World::Get().RemoveSystem(&end);
  }
  static void Draw() {
    tv::Renderer& r = tv::Renderer::Instance();
    r.BeginFrame(tv::Color(0.96f, 0.94f, 0.90f));
    tv::RenderSystem::Draw();
    r.EndFrame();
  }
};

double StatusMB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024.0;  // kB
  return 0;
}

std::string ReadText(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Level {
  quality::LevelScript info;
  playscript::Script script;
  bool hasScript = false;
};

// Between two levels: no popup left open, the save as a fresh start finds it and the lucky
// chest kept away, as for a solution played alone, and no video to be had again (a solution
// that turned the stand-in adverts on would leave a video over the levels measured next).
void BetweenLevels() {
  SetAdSimulation("nofill");
  quality::BetweenSolutions();
}

// One playthrough: every level's solution (a level without one gets two seconds of frames).
// Returns the levels whose solution failed, with the failure (empty when every one passed).
std::vector<std::pair<size_t, std::string>> Playthrough(GameController* gc, std::vector<Level>& levels,
                                                        FrameClock& clock, std::vector<std::vector<double>>* logic) {
  std::vector<std::pair<size_t, std::string>> failures;
  playscript::Game game = quality::ScriptGame(gc);
  for (size_t i = 0; i < levels.size(); ++i) {
    BetweenLevels();
    clock.samples = logic ? &(*logic)[i] : nullptr;
    if (levels[i].hasScript) {
      playscript::Result r = playscript::Run(levels[i].script, game, nullptr);
      if (!r.ok) failures.push_back({i, r.failure});
    } else {
      game.startLevel(levels[i].info.id);
      tv::World::Get().Advance(120);
    }
    clock.samples = nullptr;
  }
  return failures;
}

// Plays one solution alone, in a process of its own with a fresh save (as --check-solutions
// does): true when it passes.
bool PassesAlone(const std::string& script) {
  std::vector<std::string> args = {TOLVARY_BENCH_GAME, "--headless", "--script", script, "--ads", "nofill"};
  std::vector<std::string> env = Environment({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
  std::vector<char*> argv = CStrings(args), envp = CStrings(env);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  if (rc != 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Switch to a level and run and draw its first frame.
void SwitchTo(GameController* gc, int id) {
  gc->StartLevel(id);
  tv::World::Get().Step(tv::Time::kFrameStep);
  FrameClock::Draw();
}

// The three graphics of the current scene that take longest to draw, with their microseconds
// (each drawn alone, five times, best kept), to say where a slow frame goes.
std::string CostliestGraphics() {
  tv::Renderer& r = tv::Renderer::Instance();
  tv::RenderContext ctx;
  ctx.sdl = tv::DrawTarget();
  ctx.worldToPixel = r.WorldToPixelMatrix();
  std::vector<std::pair<double, std::string>> cost;
  r.BeginFrame(tv::Color(0.96f, 0.94f, 0.90f));
  for (tv::Graphic* g : tv::RenderSystem::DrawOrder()) {
    ctx.alpha = g->InheritedAlpha();
    if (ctx.alpha <= 0.f) continue;
    double best = 1e18;
    for (int i = 0; i < 5; ++i) {
      auto t0 = SteadyClock::now();
      g->Draw(ctx);
      best = std::min(best, std::chrono::duration<double, std::micro>(SteadyClock::now() - t0).count());
    }
    cost.push_back({best, g->gameObject()->transform()->Path()});
  }
  r.EndFrame();
  std::sort(cost.begin(), cost.end(), [](auto& a, auto& b) { return a.first > b.first; });
  double total = 0;
  for (auto& c : cost) total += c.first;
  char head[64];
  std::snprintf(head, sizeof head, "%zu graphics, %.1f ms;", cost.size(), total / 1000);
  std::string out = head;
  for (size_t i = 0; i < cost.size() && i < 3; ++i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.2f ms ", cost[i].first / 1000);
    out += buf + cost[i].second;
  }
  return out;
}

}  // namespace

BENCHMARK_CASE("game: cold start") {
  ColdStart(ctx, false);
  ColdStart(ctx, true);
}

BENCHMARK_CASE("game: levels") {
  bench::GameSession session(MakeTempDir("tolvary-bench-game"));
  GameController* gc = session.controller();
  if (!gc) {
    ctx.ReportValue("game: levels", 0, "ms", 0, true, "renderer init failed");
    return;
  }
  quality::KeepSaveAsBooted();
  std::vector<Level> levels;
  for (const quality::LevelScript& ls : quality::RegistryScripts(TOLVARY_BENCH_SCRIPTS)) {
    Level l{ls, {}, false};
    std::string err;
    if (!ls.script.empty() && playscript::Parse(ReadText(ls.script), &l.script, &err)) l.hasScript = true;
    levels.push_back(std::move(l));
  }
  int highest = 1;
  for (auto& l : levels) highest = std::max(highest, l.info.id);
  {
    // First visits, before anything else: from the level the game started on, each level of
    // the registry in player order (level number), nothing of it parsed or rasterised yet.
    std::vector<const Level*> order;
    for (auto& l : levels) order.push_back(&l);
    std::stable_sort(order.begin(), order.end(), [](const Level* a, const Level* b) { return a->info.id < b->info.id; });
    DataManager::SetLevelUnlocked(highest);
    std::vector<double> first;
    double worstFirst = -1;
    std::string worstFirstLevel;
    for (const Level* l : order) {
      if (l->info.id == DataManager::CurrentLevel() && first.empty()) continue;  // the one the game started on
      auto t = ctx.Sample(1, [&] { SwitchTo(gc, l->info.id); });
      first.push_back(t[0]);
      if (t[0] > worstFirst) { worstFirst = t[0]; worstFirstLevel = l->info.templateName; }
    }
    if (!first.empty()) {
      char note[160];
      std::snprintf(note, sizeof note, "N to N+1 from a fresh start, %zu levels; slowest %s, %.2f ms", first.size(),
                    worstFirstLevel.c_str(), worstFirst / 1000);
      ctx.Report("level switch: first visit, player order", first, 4000, note);
    }
  }
  {
    FrameClock clock;
    // Memory: one playthrough drawn every 4th frame (the sprite and text caches fill as they
    // would), then more; the logic figures come from the first.
    std::vector<std::vector<double>> logic(levels.size());
    double rssBefore = StatusMB("VmRSS:");
    clock.drawEvery = ctx.shortRun ? 16 : 4;  // drawing dominates a short run (and CI's is sanitized)
    std::vector<std::pair<size_t, std::string>> failures = Playthrough(gc, levels, clock, &logic);
    double peak = StatusMB("VmHWM:"), rssFirst = StatusMB("VmRSS:");
    int rounds = ctx.shortRun ? 2 : 10;
    std::string trail = std::to_string(static_cast<int>(rssFirst));
    for (int k = 2; k <= rounds; ++k) {
      Playthrough(gc, levels, clock, nullptr);
      trail += " " + std::to_string(static_cast<int>(StatusMB("VmRSS:")));
      if (std::getenv("TOLVARY_BENCH_DETAIL"))
        std::fprintf(stderr, "playthrough %d: RSS %.1f MB, sprite textures %zu (%.1f MB), text textures %zu (%.1f MB)\n", k,
                     StatusMB("VmRSS:"), tv::SpriteAtlas::Instance().CachedTextures(),
                     tv::SpriteAtlas::Instance().CachedBytes() / 1048576.0, tv::TextCache::Size(),
                     tv::TextCache::Bytes() / 1048576.0);
    }
    double rssLast = StatusMB("VmRSS:");
    clock.drawEvery = 0;

    std::vector<double> all;
    size_t worst = 0;
    double worstP99 = -1;
    for (size_t i = 0; i < levels.size(); ++i) {
      if (!levels[i].hasScript) continue;
      size_t slowest = static_cast<size_t>(std::max_element(logic[i].begin(), logic[i].end()) - logic[i].begin());
      char note[160];
      std::snprintf(note, sizeof note, "%zu frames of its solution; slowest: frame %zu, %.2f ms", logic[i].size(),
                    slowest + 1, logic[i].empty() ? 0.0 : logic[i][slowest] / 1000);
      ctx.Report("logic per frame: " + levels[i].info.templateName, logic[i], 1000, note);
      all.insert(all.end(), logic[i].begin(), logic[i].end());
      double p = bench::Percentile(logic[i], 0.99);
      if (p > worstP99) { worstP99 = p; worst = i; }
    }
    int missing = 0;
    for (auto& l : levels) missing += l.hasScript ? 0 : 1;
    if (!all.empty())
      ctx.Report("logic per frame: every level", all, 1000,
                 "worst " + levels[worst].info.templateName + (missing ? ", " + std::to_string(missing) + " without a solution" : ""));
    if (!all.empty()) {
      char note[120];
      std::snprintf(note, sizeof note, "the level with the highest p99 (%zu levels with a solution)", levels.size() - missing);
      ctx.Report("logic per frame: worst level, " + levels[worst].info.templateName, logic[worst], 1000, note);
    }
    ctx.ReportValue("memory: peak RSS, one playthrough", peak, "MB", 120, true,
                    std::to_string(levels.size()) + " levels, " + std::to_string(static_cast<int>(rssBefore)) + " MB before");
    // The solutions in one process: each failure here is played again alone. One that passes
    // alone failed because of what the levels before it left behind.
    int leaked = 0, alsoAlone = 0;
    std::string named;
    for (auto& [i, why] : failures) {
      bool alone = PassesAlone(levels[i].info.script);
      if (alone) ++leaked;
      else ++alsoAlone;
      std::fprintf(stderr, "one process: %s failed%s: %s\n", levels[i].info.templateName.c_str(),
                   alone ? " after the levels before it (passes alone)" : " (alone too)", why.c_str());
      if (named.size() < 120) named += (named.empty() ? "" : ", ") + levels[i].info.templateName;
    }
    int scripted = 0;
    for (auto& l : levels) scripted += l.hasScript ? 1 : 0;
    ctx.ReportValue("solutions in one process: fail here, pass alone", leaked, "", 0, true,
                    std::to_string(scripted) + " solutions" +
                        (alsoAlone ? ", " + std::to_string(alsoAlone) + " failing alone too" : "") +
                        (named.empty() ? "" : "; " + named));
    if (leaked) ctx.Fail(std::to_string(leaked) + " solutions fail after the levels before them but pass alone");
    ctx.ReportValue("memory: RSS growth, playthrough 1 to " + std::to_string(rounds), rssLast - rssFirst, "MB", 1, true,
                    "MB after each: " + trail);
  }

  // Repeat visits: destroy the current level, instantiate a level seen before, run and draw
  // its first frame.
  BetweenLevels();  // the levels alone, without what the playthroughs left open
  std::vector<double> allSwitch, fullFrame;
  double worstRepeat = -1;
  std::string worstRepeatLevel;
  double slowestFrame = -1;
  std::string slowestLevel, slowestCost;
  int iterations = ctx.shortRun ? 3 : 40;
  for (auto& l : levels) {
    DataManager::SetLevelUnlocked(highest);
    // Seen once first, unmeasured: a repeat visit comes back to a level just played (the reset
    // button, a replay). Coming back after hundreds of other levels, whose art has pushed this
    // one's out of the sprite cache's budget, is a first visit again (the rows above).
    SwitchTo(gc, l.info.id);
    auto s = ctx.Sample(iterations, [&] { SwitchTo(gc, l.info.id); });
    if (double p = bench::Percentile(s, 0.99); p > worstRepeat) { worstRepeat = p; worstRepeatLevel = l.info.templateName; }
    if (std::getenv("TOLVARY_BENCH_DETAIL")) {  // the parts of a switch, best of five
      double part[5] = {1e18, 1e18, 1e18, 1e18, 1e18};
      for (int i = 0; i < 5; ++i) {
        auto t0 = SteadyClock::now();
        gc->StartLevel(l.info.id);
        auto t1 = SteadyClock::now();
        tv::World::Get().Step(tv::Time::kFrameStep);
        auto t2 = SteadyClock::now();
        tv::Renderer::Instance().BeginFrame(tv::Color(0.96f, 0.94f, 0.90f));
        auto t3 = SteadyClock::now();
        tv::RenderSystem::Draw();
        auto t4 = SteadyClock::now();
        tv::Renderer::Instance().EndFrame();
        auto t5 = SteadyClock::now();
        auto us = [](auto a, auto b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
        double d[5] = {us(t0, t1), us(t1, t2), us(t2, t3), us(t3, t4), us(t4, t5)};
        for (int k = 0; k < 5; ++k) part[k] = std::min(part[k], d[k]);
      }
      std::fprintf(stderr, "%s: switch parts (us): start %.0f, step %.0f, clear %.0f, draw %.0f, end %.0f\n",
                   l.info.templateName.c_str(), part[0], part[1], part[2], part[3], part[4]);
    }
    ctx.Report("level switch: repeat visit, " + l.info.templateName, s, 4000, "destroy + instantiate + first frame");
    allSwitch.insert(allSwitch.end(), s.begin(), s.end());
    // A full frame of the level at rest: step + draw in the software renderer.
    auto f = ctx.Sample(ctx.shortRun ? 5 : 120, [] {
      tv::World::Get().Step(tv::Time::kFrameStep);
      FrameClock::Draw();
    });
    fullFrame.insert(fullFrame.end(), f.begin(), f.end());
    double p99 = bench::Percentile(f, 0.99);
    if (std::getenv("TOLVARY_BENCH_DETAIL"))  // where each level's frame goes
    {
      tv::soft::Counts before = tv::soft::Stats();
      FrameClock::Draw();
      tv::soft::Counts after = tv::soft::Stats();
      std::fprintf(stderr, "%s: full frame p99 %.2f ms; pixels solid %llu copied %llu resampled %llu; %s\n",
                   l.info.templateName.c_str(), p99 / 1000,
                   static_cast<unsigned long long>(after.solid - before.solid),
                   static_cast<unsigned long long>(after.copied - before.copied),
                   static_cast<unsigned long long>(after.resampled - before.resampled), CostliestGraphics().c_str());
    }
    if (p99 > slowestFrame) { slowestFrame = p99; slowestLevel = l.info.templateName; slowestCost = CostliestGraphics(); }
  }
  if (!levels.empty()) {
    char note[160];
    std::snprintf(note, sizeof note, "every level, %d each; worst p99 %s, %.2f ms", iterations,
                  worstRepeatLevel.c_str(), worstRepeat / 1000);
    ctx.Report("level switch: repeat visit, every level", allSwitch, 4000, note);
    ctx.Report("full frame, software 540x960: every level", fullFrame, 8000,
               "step + draw, at rest; slowest " + slowestLevel + ": " + slowestCost);
  }
}
