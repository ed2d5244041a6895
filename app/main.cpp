// Tolvary: command line, window or headless, the main loop.
#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <string>

#include "app/Game.h"
#include "app/Options.h"
#include "devtools/Monkey.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/RasterDiskCache.h"
#include "engine/render/Renderer.h"

namespace {
std::atomic<bool> g_quit{false};

// TOLVARY_TRACE_STARTUP=1: milliseconds since the process started at each step of start-up.
void Trace(const char* step) {
  static const bool on = std::getenv("TOLVARY_TRACE_STARTUP") != nullptr;
  if (!on) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 22 && stat >> field; ++i) {}  // the 22nd field: start time in clock ticks
  double started = std::atof(field.c_str()) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::fprintf(stderr, "[startup] %7.1f ms  %s\n", (now.tv_sec + now.tv_nsec * 1e-9 - started) * 1000, step);
}
void OnSignal(int) { g_quit = true; }
}  // namespace

int main(int argc, char** argv) {
  tv::Memory::KeepLargeBlocksReturnable();
  Trace("main");
  Options o = ParseOptions(argc, argv);
  if (!o.error.empty()) {
    std::fprintf(stderr, "tolvary: %s\n", o.error.c_str());
    return 2;
  }
  if (o.help) {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  if (!o.contentDir.empty()) tv::SetContentRoot(o.contentDir);
  if (o.version) {
    std::printf("tolvary %s\ncontent %s\n", TOLVARY_VERSION, tv::ContentRoot().c_str());
    return 0;
  }
  if (o.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (o.validate) return ValidateContent();

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);
  // Fault testing from outside: TOLVARY_STOP_AT_COMMIT=N kills the game just before its N-th
  // store commit (N:after, just after it), the way a phone kills an app at any moment.
  if (const char* at = std::getenv("TOLVARY_STOP_AT_COMMIT")) {
    const int n = std::atoi(at);
    const bool after = std::strstr(at, ":after") != nullptr;
    if (n > 0)
      tv::PrefStore::SetCommitHook([n, after](int commit, bool committed) {
        if (commit == n && committed == after) std::raise(SIGKILL);
      });
  }  // the terminal went away: save and quit like SIGTERM
  // Past a file-size limit a write fails (the store then keeps the values in memory) instead
  // of killing the game with everything unsaved.
  std::signal(SIGXFSZ, SIG_IGN);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "tolvary: SDL could not start: %s\n", SDL_GetError());
    if (!o.headless) std::fprintf(stderr, "tolvary: no display? try --headless\n");
    return 1;
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  Trace("SDL started");
  tv::Renderer& renderer = tv::Renderer::Instance();
  if (!renderer.Init(o.headless, o.width, o.height, o.fullscreen)) {
    std::fprintf(stderr, "tolvary: %s\n", renderer.LastError().c_str());
    if (!o.headless) std::fprintf(stderr, "tolvary: no display? try --headless\n");
    SDL_Quit();
    return 1;
  }
  Trace("renderer ready");
  std::string dataDir = o.dataDir.empty() ? tv::DefaultDataDir() : o.dataDir;
  // A play script starts from a fresh save unless told where: the player's own save (its
  // language, progress and hints) would make one run differ from the next, and the
  // script's moves would land in it.
  std::string scratchDir;
  if ((!o.script.empty() || (!o.checkSolutions.empty() && o.oneProcess)) && o.dataDir.empty()) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / "tolvary-script-XXXXXX").string();
    if (mkdtemp(tmpl.data())) dataDir = scratchDir = tmpl;
  }
  if (!tv::PrefStore::Instance().Open(dataDir))
    tv::Log::Warning("the save folder " + dataDir + " could not be opened; progress will not be kept");

  // The game keeps its rasterised art in the save folder, so the next start copies it
  // instead of drawing it again (play scripts and checks start from fresh folders: off).
  if (o.script.empty() && o.checkSolutions.empty() && o.monkeySeconds <= 0 && o.soak.empty())
    tv::RasterDiskCache::Instance().SetFolder((std::filesystem::path(dataDir) / "raster-cache").string());

  int status = 0;
  quality::WatchLevelStarts();  // the main loop draws nothing until the first level plays
  if (!o.script.empty()) {
    status = RunPlayScriptFile(o);
  } else if (!o.checkSolutions.empty()) {
    status = CheckSolutions(o);
  } else if (o.monkeySeconds > 0) {
    status = quality::RunMonkey({o.monkeySeconds, static_cast<uint32_t>(o.seed), o.timeLimit});
  } else if (!o.soak.empty()) {
    status = quality::RunSoak({o.soak, static_cast<uint32_t>(o.seed)});
  } else if (Trace("store open"), !BootGame(o)) {
    status = 1;
  } else {
    Trace("game booted");
    // Fixed 60 Hz logic; drawing once per loop turn. Headless runs as fast as it can.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double accumulator = 0;
    int frames = 0;
    bool running = true;
    // Until the first level plays, logic frames run back to back and nothing is drawn: the
    // first frame presented (and the first vsync waited for) is the level's, ready for input.
    // Bounded, so a start that never reaches a level (an error box) still shows.
    constexpr int kMaxFramesBeforeFirstDraw = 30;
    bool warming = true;
    int presents = 0;
    while (running && !g_quit) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        HandleEvent(e);
      }
      if (QuitRequested()) running = false;
      int steps = 0;
      if (o.headless || warming) {
        steps = 1;
        last = Clock::now();
      } else {
        auto now = Clock::now();
        accumulator += std::chrono::duration<double>(now - last).count();
        last = now;
        if (accumulator > 0.25) accumulator = 0.25;  // after a stall, do not spiral
        steps = static_cast<int>(accumulator / tv::Time::kFrameStep);
        accumulator -= steps * tv::Time::kFrameStep;
      }
      for (int i = 0; i < steps && running; ++i) {
        tv::World::Get().Step(tv::Time::kFrameStep);
        ++frames;
        if (o.frames >= 0 && frames >= o.frames) running = false;
      }
      if (warming && (quality::LevelInteractive() || frames >= kMaxFramesBeforeFirstDraw)) warming = false;
      const bool wantDraw = !o.headless || !o.screenshot.empty() || o.exitAfterFirstLevelFrame;
      if ((wantDraw && !warming) || !running) {
        DrawFrame();
        if (++presents == 1) Trace("first frame drawn");
      }
      if (frames <= 3 && steps > 0) Trace(frames == 1 ? "first frame" : "next frame");
      if (o.exitAfterFirstLevelFrame && running && quality::LevelInteractive()) {
        Trace("first interactive level frame");
        std::printf("first level frame: frame %d, present %d\n", frames, presents);
        std::fflush(stdout);
        running = false;
      }
      if (!o.headless && steps == 0) SDL_Delay(1);
    }
    if (!o.screenshot.empty() && !renderer.SaveScreenshot(o.screenshot)) {
      std::fprintf(stderr, "tolvary: could not write %s\n", o.screenshot.c_str());
      status = 1;
    }
    ShutdownGame();
  }
  tv::PrefStore::Instance().Save();
  tv::PrefStore::Instance().Close();
  if (!scratchDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(scratchDir, ec);
  }
  renderer.Shutdown();
  SDL_Quit();
  return status;
}
