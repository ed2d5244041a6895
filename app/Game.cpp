// The game as the main loop sees it: boot, events, drawing, play scripts and checks.
#include "app/Game.h"

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/DataLevels.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameEvents.h"
#include "core/GameHooks.h"
#include "core/Startup.h"
#include "core/StringHelper.h"
#include "engine/platform/Clock.h"
#include "boot/Boot.h"
#include "devtools/CheatEngine.h"
#include "devtools/Monkey.h"
#include "services/AdNetwork.h"
#include "devtools/Overlay.h"
#include "devtools/PlayScript.h"
#include "devtools/Validate.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "levels/framework/BaseLevel.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const tv::Color kBackground{0.96f, 0.94f, 0.90f, 1};

void InstallEngine(const Options& o) {
  InstallGame(o.headless);
  if (o.dev) CheatEngine::Create();  // the developer shortcuts
  if (!o.ads.empty()) SetAdSimulation(o.ads);  // the command line wins over TOLVARY_ADS
}

bool LoadRegistry(DataLevels* out, std::vector<std::string>* errors) {
  return out->LoadFile(tv::ContentPath("levels.json"), errors);
}

std::string ReadFile(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

bool BootGame(const Options& o) {
  InstallEngine(o);
  InstallDesktopOverlay();
  if (o.level > 0) {
    // A tester asking for a level gets it, locked or not.
    DataManager::SetCurrentLevel(o.level);
    if (DataManager::GetHighestLevelUnlocked() < o.level) DataManager::SetLevelUnlocked(o.level);
  }
  if (!o.lang.empty()) Loading::startLanguage = o.lang;
  GameScenes::Load(GameScenes::kLoading);
  return true;
}

void HandleEvent(const SDL_Event& e) {
  tv::Renderer& r = tv::Renderer::Instance();
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
    r.ToggleFullscreen();
    return;
  }
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) r.UpdateViewport();
  if (e.type == SDL_APP_WILLENTERBACKGROUND) tv::World::Get().SendPause(true);
  if (e.type == SDL_APP_DIDENTERFOREGROUND) tv::World::Get().SendPause(false);
  tv::Input::HandleSdlEvent(e, [&r](tv::Vec2 p) { return r.WindowToLogicalScreen(p); });
}

bool QuitRequested() { return tv::Device::QuitRequested(); }

void DrawFrame() {
  tv::Renderer& r = tv::Renderer::Instance();
  r.BeginFrame(kBackground);
  tv::RenderSystem::Draw();
  DrawDesktopOverlay();
  r.EndFrame();
}

void ShutdownGame() {
  tv::World::Get().SendQuit();
  tv::World::Get().Clear();
}

// ---- play scripts -----------------------------------------------------------

int RunPlayScriptFile(const Options& o) {
  bool ok = false;
  std::string text = ReadFile(o.script, &ok);
  if (!ok) {
    std::fprintf(stderr, "tolvary: cannot read %s\n", o.script.c_str());
    return 2;
  }
  playscript::Script script;
  std::string error;
  if (!playscript::Parse(text, &script, &error)) {
    std::fprintf(stderr, "%s: %s\n", o.script.c_str(), error.c_str());
    return 2;
  }
  tv::Log::SetConsole(std::getenv("TOLVARY_SCRIPT_LOG") != nullptr);
  InstallEngine(o);
  // A level's solution is about the level: the lucky chest that may float in during play
  // is kept away (as if one had just been claimed); a script can still bring it back with
  // a "store" line.
  DataManager::SetTextDate(StringHelper::LAST_TIME_CLAIMED_LUCKY_REWARD, tv::Clock::Now(), true);
  GameRoots roots = StartHeadlessGame();
  GameController* gc = roots.controller;

  // Scripts start any level, locked or not; a template outside the registry plays as one
  // more level after the last.
  playscript::Game game = quality::ScriptGame(gc);
  game.screenshot = [](const std::string& file) {
    DrawFrame();
    return tv::Renderer::Instance().SaveScreenshot(file);
  };
  playscript::RunOptions runOptions;
  runOptions.restartAfterStart = o.restartFirst;
  playscript::Result res = playscript::Run(script, game, [](const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
  }, runOptions);
  std::fflush(stdout);
  tv::Log::SetConsole(true);
  if (!o.screenshot.empty()) {
    DrawFrame();
    tv::Renderer::Instance().SaveScreenshot(o.screenshot);
  }
  ShutdownGame();
  if (!res.ok) {
    std::fprintf(stderr, "%s: %s\n", o.script.c_str(), res.failure.c_str());
    return 1;
  }
  return 0;
}

namespace {

// Plays one script in a child process with its own fresh save folder; its event stream
// (stdout) goes to *events. False when the script fails; *why then holds its message.
bool PlayInChild(const std::string& self, const fs::path& script, bool restartFirst, std::string* events,
                 std::string* why, const std::vector<const char*>& extra = {}) {
  std::error_code ec;
  std::string tmpl = (fs::temp_directory_path(ec) / "tolvary-play-XXXXXX").string();
  char* dir = mkdtemp(tmpl.data());
  if (!dir) { *why = "no temporary folder"; return false; }
  std::string file = script.string(), data = dir, content = tv::ContentRoot();
  std::string out = (fs::path(data) / "events.jsonl").string();
  std::string err = (fs::path(data) / "errors.txt").string();
  std::vector<const char*> args = {self.c_str(), "--headless", "--script", file.c_str(), "--data-dir", data.c_str(),
                                   "--content", content.c_str()};
  if (restartFirst) args.push_back("--restart-first");
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, self.c_str(), &fa, nullptr, const_cast<char* const*>(args.data()), environ);
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  if (rc == 0) waitpid(pid, &status, 0);
  bool ok = false;
  *events = ReadFile(out, &ok);
  std::string errors = ReadFile(err, &ok);
  fs::remove_all(dir, ec);
  bool passed = rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!passed) {
    // The script's own message is the last line it wrote (logs may come before it).
    while (!errors.empty() && errors.back() == '\n') errors.pop_back();
    size_t nl = errors.rfind('\n');
    *why = errors.empty() ? "the game stopped (status " + std::to_string(status) + ")"
                          : errors.substr(nl == std::string::npos ? 0 : nl + 1);
  }
  return passed;
}

// Plays one solution three times: twice as written (the event streams must be identical)
// and once after the reset button was tapped as the level started. Empty when it holds.
// With `resetOnly` only the run after the reset button is made (the sanitizer build, where
// each play costs several times more and the one-process run plays every solution as
// written; the optimised build keeps all three).
std::string CheckOneSolution(const std::string& self, const fs::path& script, bool resetOnly) {
  std::string first, second, restarted, why;
  if (!resetOnly) {
    if (!PlayInChild(self, script, false, &first, &why)) return why;
    if (!PlayInChild(self, script, false, &second, &why)) return "second run: " + why;
    std::string diff = playscript::FirstDifference(first, second);
    if (!diff.empty()) return diff;
  }
  if (!PlayInChild(self, script, true, &restarted, &why)) return "after the reset button: " + why;
  return "";
}

// Plays every script one after another in this process, as a player goes from level to
// level (popups closed in between), then plays each one that failed alone in a child process
// with a fresh save: one that passes there failed because of what the levels before it left
// behind. Adds each failure to *problems; returns the number that passed.
int CheckInOneProcess(const std::string& self, const std::vector<fs::path>& scripts,
                      std::vector<std::string>* problems) {
  tv::Log::SetConsole(std::getenv("TOLVARY_SCRIPT_LOG") != nullptr);
  InstallGame(true);
  // No interstitial video between the levels (it would take the next solution's taps); each
  // failure is played alone with no video either.
  SetAdSimulation("nofill");
  GameRoots roots = StartHeadlessGame();
  quality::KeepSaveAsBooted();
  playscript::Game game = quality::ScriptGame(roots.controller);
  std::vector<std::pair<fs::path, std::string>> failed;
  int passed = 0;
  for (const fs::path& p : scripts) {
    quality::BetweenSolutions();
    bool ok = false;
    std::string text = ReadFile(p.string(), &ok), error;
    playscript::Script script;
    if (!ok || !playscript::Parse(text, &script, &error)) {
      failed.push_back({p, ok ? error : "cannot be read"});
      continue;
    }
    playscript::Result res = playscript::Run(script, game, nullptr);
    if (res.ok) ++passed;
    else failed.push_back({p, res.failure});
  }
  ShutdownGame();
  tv::Log::SetConsole(true);
  for (auto& [p, why] : failed) {
    std::string events, alone;
    if (PlayInChild(self, p, false, &events, &alone, {"--ads", "nofill"}))
      problems->push_back(p.stem().string() + ": fails after the levels before it, passes alone: " + why);
    else
      problems->push_back(p.stem().string() + ": " + alone);
  }
  return passed;
}

}  // namespace

int CheckSolutions(const Options& o) {
  // Every registry level needs a solution, and every solution must pass. Each run is a
  // process of its own with its own fresh save folder, so one cannot disturb another.
  std::vector<std::string> problems;
  std::error_code ec;
  bool oneFile = fs::is_regular_file(o.checkSolutions, ec);
  if (!oneFile && !o.oneProcess) {  // (the one-process run leaves the coverage to the usual one)
    DataLevels registry;
    std::vector<std::string> regErrors;
    if (!LoadRegistry(&registry, &regErrors)) {
      for (auto& e : regErrors) std::fprintf(stderr, "%s\n", e.c_str());
      return 1;
    }
    for (const DataLevel& row : registry.lsLevel)
      if (!fs::exists(fs::path(o.checkSolutions) / (row.PrefabName + ".play")))
        problems.push_back("level " + std::to_string(row.ID) + " (" + row.PrefabName + ") has no solution");
    if (o.coverageOnly) {
      for (auto& pr : problems) std::fprintf(stderr, "%s\n", pr.c_str());
      std::printf("level solutions: %zu registry levels without one\n", problems.size());
      return problems.empty() ? 0 : 1;
    }
  }
  std::vector<fs::path> scripts;
  if (oneFile) scripts.push_back(o.checkSolutions);
  else
    for (auto& entry : fs::directory_iterator(o.checkSolutions, ec))
      if (entry.path().extension() == ".play") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  if (o.oneProcess) {
    int passed = CheckInOneProcess(self, scripts, &problems);
    for (auto& pr : problems) std::fprintf(stderr, "%s\n", pr.c_str());
    std::printf("level solutions in one process: %d passed, %zu failed\n", passed, problems.size());
    return problems.empty() ? 0 : 1;
  }
  int passed = 0;
  for (const fs::path& p : scripts) {
    std::string why = CheckOneSolution(self, p, o.resetOnly);
    if (why.empty()) ++passed;
    else problems.push_back(p.stem().string() + ": " + why);
  }
  for (auto& pr : problems) std::fprintf(stderr, "%s\n", pr.c_str());
  std::printf("level solutions: %d passed, %zu failed\n", passed, problems.size());
  return problems.empty() ? 0 : 1;
}

int ValidateContent() {
  const std::vector<std::string> errors = quality::ValidateContent();
  for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::printf("content: %zu errors\n", errors.size());
  return errors.empty() ? 0 : 1;
}
