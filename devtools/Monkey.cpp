/*
 * Drives the whole game without a player, in two ways. RunMonkey sends seeded random gestures to
 * each level for a set time and reports a fault when one level object completes twice. RunSoak
 * plays solution scripts and changes the save in an endless loop, printing a "will" line before a
 * flushed write and a "state" line after it. Both install the game, build its scene headless and
 * then step the world themselves. The shared part reads, formats and parses progress, restores the
 * save between solutions and gives scripts their hold on the game through ScriptGame.
 */
#include "devtools/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "core/DataLevels.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameEvents.h"
#include "core/GameHooks.h"
#include "core/StringHelper.h"
#include "boot/Boot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "ui/HomeScene.h"
#include "levels/framework/BaseLevel.h"
#include "services/AdNetwork.h"
#include "ui/BackObj.h"
#include "ui/BaseScenes.h"

namespace fs = std::filesystem;

namespace quality {
namespace {

using Clock = std::chrono::steady_clock;

// Uses a fixed frame time, so game time depends on the number of frames and not on how fast the
// machine is.
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) tv::World::Get().Step(tv::Time::kFrameStep);
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---- monkey -------------------------------------------------------------------

// Random input within the screen, half of it aimed at objects that are on it.
class Monkey {
 public:
  explicit Monkey(uint32_t seed) : rng_(seed) {}

  // One gesture; returns the frames it took.
  int Act() {
    // One draw from 0 to 99 picks the gesture, and the limits are running totals: a tap has 30
    // chances in 100, a drag 18 (30 to 47), idling the last 5 (95 to 99). Moving one limit changes
    // the share of both neighbours.
    int kind = Int(0, 100);
    if (kind < 30) return Tap();
    if (kind < 48) return Drag();
    if (kind < 56) return Pinch();
    if (kind < 64) return Hold();
    if (kind < 70) return Fingers();
    if (kind < 74) { tv::InputInjector::Shake(); return Frames(tv::Input::kShakeFrames + Int(1, 4)); }
    if (kind < 78) { tv::InputInjector::TurnOver(); return Frames(Int(2, 30)); }
    if (kind < 83) { tv::InputInjector::Tilt(Int(-1, 2), Int(-1, 2)); return Frames(Int(2, 30)); }
    if (kind < 86) {
      static const tv::PhonePose poses[] = {tv::PhonePose::InHand, tv::PhonePose::Upright, tv::PhonePose::Flat};
      tv::InputInjector::SetPose(poses[Int(0, 3)]);
      return Frames(Int(2, 20));
    }
    if (kind < 93) return Key();
    if (kind < 95) { tv::InputInjector::TypeText(std::to_string(Int(0, 100000))); return Frames(2); }
    return Frames(Int(1, 40));  // idle: let timers and tweens run
  }

 private:
  int Int(int lo, int hiExclusive) { return tv::UniformInt(rng_, lo, hiExclusive); }
  float Real(float lo, float hi) { return tv::UniformReal(rng_, lo, hi); }
  // Steps n frames, drawing every 8th (the renderer meets the odd states too).
  int Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Step();
      if (++frame_ % 8 == 0 && tv::Renderer::Instance().IsInitialised()) {
        tv::Renderer& r = tv::Renderer::Instance();
        r.BeginFrame(tv::Color(0.96f, 0.94f, 0.90f));
        tv::RenderSystem::Draw();
        r.EndFrame();
      }
    }
    return n;
  }

  // A point on the screen: anywhere, or the centre of an active object (level parts, the
  // top bar's buttons, popups) so small targets get their share.
  tv::Vec2 Point() {
    // In one case of two an object is tried; if its centre lies off the screen, or there is no
    // object, the choice falls through to a random point.
    if (Int(0, 2) == 0) {
      std::vector<tv::GameObject*> objs;
      for (tv::GameObject* root : tv::World::Get().roots())
        root->ForEachInTree([&](tv::GameObject* g) { objs.push_back(g); }, false);
      if (!objs.empty()) {
        tv::Transform* tr = objs[static_cast<size_t>(Int(0, static_cast<int>(objs.size())))]->transform();
        tv::Vec3 w = tr->isRect() ? tr->TransformPoint({tr->rect().center(), 0}) : tr->position();
        tv::Vec2 p = tv::Camera::WorldToScreenPoint(w);
        if (p.x >= 0 && p.y >= 0 && p.x <= tv::Screen::width && p.y <= tv::Screen::height) return p;
      }
    }
    return {Real(0, tv::Screen::width), Real(0, tv::Screen::height)};
  }
  static tv::Vec2 Clamp(tv::Vec2 p) {
    return {std::clamp(p.x, 0.f, static_cast<float>(tv::Screen::width)),
            std::clamp(p.y, 0.f, static_cast<float>(tv::Screen::height))};
  }

  int Tap() {
    tv::Vec2 p = Point();
    tv::InputInjector::PointerDown(0, p);
    int n = Frames(Int(1, 4));
    tv::InputInjector::PointerUp(0, p);
    return n + Frames(1);
  }
  int Drag() {
    tv::Vec2 from = Point(), to = Int(0, 2) ? Point() : Clamp(from + tv::Vec2{Real(-500, 500), Real(-700, 700)});
    int steps = Int(3, 45);
    tv::InputInjector::PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Each step goes an equal share of the way with up to 8 units of shake, like an unsteady
      // finger; the last step has i equal to steps and so lands around the end point.
      tv::Vec2 p = tv::Vec2::Lerp(from, to, static_cast<float>(i) / steps);
      tv::InputInjector::PointerMove(0, Clamp(p + tv::Vec2{Real(-8, 8), Real(-8, 8)}));
      Frames(1);
    }
    tv::InputInjector::PointerUp(0, to);
    return steps + 1 + Frames(1);
  }
  int Pinch() {
    tv::Vec2 c = Point();
    float d0 = Real(40, 250), factor = Real(0.3f, 3.f);
    int steps = Int(4, 40);
    tv::InputInjector::PointerDown(0, Clamp(c - tv::Vec2{d0, 0}));
    tv::InputInjector::PointerDown(1, Clamp(c + tv::Vec2{d0, 0}));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // Goes from d0 to d0 * factor in equal steps: d0 = 100, factor 3 and 4 steps give 150, 200,
      // 250, 300. A factor below 1 pinches inward.
      float d = d0 * (1 + (factor - 1) * i / steps);
      tv::InputInjector::PointerMove(0, Clamp(c - tv::Vec2{d, 0}));
      tv::InputInjector::PointerMove(1, Clamp(c + tv::Vec2{d, 0}));
      Frames(1);
    }
    tv::InputInjector::PointerUp(0);
    tv::InputInjector::PointerUp(1);
    return steps + 1 + Frames(2);
  }
  int Hold() {
    tv::Vec2 p = Point();
    tv::InputInjector::PointerDown(0, p);
    int n = Frames(Int(20, 300));
    tv::InputInjector::PointerUp(0, p);
    return n + Frames(1);
  }
  // Several fingers down at once, lifted in another order.
  int Fingers() {
    int count = Int(2, 6), n = 0;
    for (int f = 0; f < count; ++f) {
      tv::InputInjector::PointerDown(f, Point());
      n += Frames(Int(0, 3));
    }
    n += Frames(Int(1, 60));
    // Lifts from the last finger to the first, and cancels about one in four, so the game also
    // meets touches that end without a release.
    for (int f = count - 1; f >= 0; --f) {
      if (Int(0, 4) == 0) tv::InputInjector::PointerCancel(f);
      else tv::InputInjector::PointerUp(f);
      n += Frames(Int(0, 2));
    }
    return n + Frames(1);
  }
  int Key() {
    static const tv::Key keys[] = {tv::Key::Escape,   tv::Key::Return,    tv::Key::Space,     tv::Key::Backspace,
                                   tv::Key::UpArrow,  tv::Key::DownArrow, tv::Key::LeftArrow, tv::Key::RightArrow,
                                   tv::Key::K,        tv::Key::A,         tv::Key::Alpha1,    tv::Key::Alpha5,
                                   tv::Key::Keypad2,  tv::Key::Keypad8,   tv::Key::Keypad4,   tv::Key::Keypad6,
                                   tv::Key::F1,       tv::Key::Tab};
    tv::Key k = keys[Int(0, static_cast<int>(std::size(keys)))];
    tv::InputInjector::KeyDown(k);
    int n = Frames(Int(1, 20));
    tv::InputInjector::KeyUp(k);
    return n + Frames(1);
  }

  std::mt19937 rng_;
  long frame_ = 0;
};

// ---- soak report ----------------------------------------------------------------

void WriteLine(const std::string& s) {
  std::string line = s + "\n";
  const char* p = line.data();
  size_t left = line.size();
  while (left > 0) {
    // write may take only part of the line, so the rest is sent in further calls. Going past stdio
    // leaves nothing in a buffer to be lost when the process is killed.
    ssize_t n = ::write(1, p, left);
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// Prints the progress whenever it changed since the last report.
class ProgressReporter : public tv::System {
 public:
  explicit ProgressReporter(std::vector<int> ids) : ids_(std::move(ids)) {}
  void Report(bool always = false) {
    Progress p = ReadProgress(ids_);
    // Without `always` an unchanged state prints nothing; the first report prints in any case,
    // because there is nothing to compare it with.
    if (always || !printed_ || !(p == last_)) {
      WriteLine(FormatProgress(p));
      last_ = p;
      printed_ = true;
    }
  }
  void Will(const std::string& what) { WriteLine("will " + what); }
  void EndOfFrame() override { Report(); }
  int Order() const override { return 1000; }
  const std::vector<int>& ids() const { return ids_; }

 private:
  std::vector<int> ids_;
  Progress last_;
  bool printed_ = false;
};

uint64_t g_startedObject = 0;  // instance id of the level object whose START_LEVEL came last
bool g_watching = false;

}  // namespace

// ---- shared ---------------------------------------------------------------------

Progress ReadProgress(const std::vector<int>& levelIds) {
  Progress p;
  p.hint = DataManager::Hint();
  p.currentLevel = DataManager::CurrentLevel();
  p.highestUnlocked = DataManager::GetHighestLevelUnlocked();
  for (int id : levelIds)
    if (DataManager::GetLevelPassed(id)) p.passed.push_back(id);
  // Sorted so that equal progress gives the same line whatever the order of levelIds.
  std::sort(p.passed.begin(), p.passed.end());
  return p;
}

std::string FormatProgress(const Progress& p) {
  std::string passed;
  for (int id : p.passed) {
    if (!passed.empty()) passed += ',';
    passed += std::to_string(id);
  }
  // Five words in a fixed order: 3 hints, level 12, highest 14, levels 1 and 2 passed gives "state
  // 3 12 14 1,2". The dash stands for no passed level, so the fifth word is there for
  // ParseProgress.
  return "state " + std::to_string(p.hint) + " " + std::to_string(p.currentLevel) + " " +
         std::to_string(p.highestUnlocked) + " " + (passed.empty() ? "-" : passed);
}

// Reverses FormatProgress. A missing word, an id that does not parse or text after the list gives
// false, and *out is written only on success.
bool ParseProgress(const std::string& line, Progress* out) {
  std::istringstream in(line);
  std::string word, passed;
  Progress p;
  if (!(in >> word) || word != "state" || !(in >> p.hint >> p.currentLevel >> p.highestUnlocked >> passed)) return false;
  if (passed != "-") {
    std::stringstream ps(passed);
    std::string item;
    while (std::getline(ps, item, ',')) {
      int id = 0;
      if (!tv::ParseInt(item, &id)) return false;
      p.passed.push_back(id);
    }
  }
  std::string rest;
  if (in >> rest) return false;
  *out = p;
  return true;
}

void ClosePopups() {
  for (BackObj* popup : BaseScenes::BackStack())
    if (popup) popup->DoOffNotDelay();
  tv::World::Get().Advance(2);
}

namespace {
std::string g_saveAsBooted;  // a copy of the store's file as the game booted
}

// Call this once the game has booted and before solutions change the save; BetweenSolutions puts
// this copy back. Without a store file it does nothing.
void KeepSaveAsBooted() {
  tv::PrefStore& store = tv::PrefStore::Instance();
  const std::string file = store.Path();
  if (file.empty()) return;
  store.Close();  // commits, and folds the write-ahead log into the file
  std::error_code ec;
  fs::copy_file(file, file + ".as-booted", fs::copy_options::overwrite_existing, ec);
  g_saveAsBooted = ec ? "" : file + ".as-booted";
  store.Open(fs::path(file).parent_path().string());
}

// Gives the next solution the save as it was at boot, so one script's progress or hints do not
// carry over to the next. With no copy kept, only the popups and the date below are dealt with.
void BetweenSolutions() {
  ClosePopups();
  tv::PrefStore& store = tv::PrefStore::Instance();
  const std::string file = store.Path();
  if (!g_saveAsBooted.empty() && !file.empty()) {
    store.Close();
    std::error_code ec;
    // The copy is complete on its own. A log left over from the later state could be replayed onto
    // it at the next open, so both side files go before the copy is laid down.
    fs::remove(file + "-wal", ec);
    fs::remove(file + "-shm", ec);
    fs::copy_file(g_saveAsBooted, file, fs::copy_options::overwrite_existing, ec);
    store.Open(fs::path(file).parent_path().string());
  }
  // Must follow the restore, which would otherwise overwrite it.
  DataManager::SetTextDate(StringHelper::LAST_TIME_CLAIMED_LUCKY_REWARD, tv::Clock::Now(), true);
}

// The hooks keep the raw controller pointer, so the controller must outlive the returned Game.
playscript::Game ScriptGame(GameController* gc) {
  playscript::Game game;
  game.startLevel = [gc](int n) {
    // An unknown number is refused before anything is unlocked or started.
    if (!gc->Levels().GetLevel(n)) return false;
    DataManager::SetLevelUnlocked(n);
    gc->StartLevel(n);
    return static_cast<bool>(gc->currentLevel);
  };
  // A copy, since a reference to the local `game` could dangle once this function returns.
  auto start = game.startLevel;
  // Starts a level by template name. A registered name uses its row's id; a new one is added as a
  // row at the end, and a later call with that name finds the row and adds no second.
  game.startTemplate = [gc, start](const std::string& name) {
    for (const DataLevel& row : gc->Levels().lsLevel)
      if (row.PrefabName == name) return start(row.ID);
    if (!gc->dataContains || !tv::Templates::Exists("Levels/" + name)) return false;
    DataLevel extra;
    // With 40 rows the new one gets id 41. RunSoak computes the same number to announce it
    // beforehand, so the two must agree.
    extra.ID = gc->Levels().Count() + 1;
    extra.PrefabName = name;
    gc->dataContains->dataLevels.lsLevel.push_back(extra);
    DataManager::SetLevelCount(gc->Levels().Count());
    return start(extra.ID);
  };
  game.level = [gc]() -> tv::Component* { return gc->currentLevel.get(); };
  game.levelNumber = [] { return DataManager::CurrentLevel(); };
  game.hints = [] { return DataManager::Hint(); };
  game.setStore = [](const std::string& key, const std::string& value) {
    // Stored as the game reads it: a whole number, a number with a point (the reward bar's
    // percent), or text (a date).
    int i = 0;
    float f = 0;
    // "12" is stored as a whole number, "0.5" as a float and "2024-06-01" as text. The point is
    // required for a float, so a text without one is never taken for it.
    if (tv::ParseInt(value, &i)) tv::PrefStore::Instance().SetInt(key, i, true);
    else if (value.find('.') != std::string::npos && tv::ParseFloat(value, &f)) tv::PrefStore::Instance().SetFloat(key, f, true);
    else tv::PrefStore::Instance().SetString(key, value, true);
  };
  game.setAds = [](const std::string& mode) { SetAdSimulation(mode); };
  game.setLanguage = [](const std::string& lang) {
    GameHooks::Get().setLanguage(lang);
  };
  game.resetButton = []() -> tv::GameObject* {
    HomeScene* home = tv::GameObject::FindObjectOfType<HomeScene>(true);
    tv::Transform* t = home ? home->transform()->Find("LevelBar/Card/Face/Reset") : nullptr;
    return t ? t->gameObject() : nullptr;
  };
  return game;
}

// Reads the level file into its own registry, so no running game is needed. A level without a
// script still gets an entry, with the script path left blank.
std::vector<LevelScript> RegistryScripts(const std::string& scriptDir) {
  std::vector<LevelScript> out;
  DataLevels registry;
  std::vector<std::string> errors;
  registry.LoadFile(tv::ContentPath("levels.json"), &errors);
  for (const DataLevel& row : registry.lsLevel) {
    LevelScript s{row.ID, row.PrefabName, ""};
    if (!scriptDir.empty()) {
      fs::path p = fs::path(scriptDir) / (row.PrefabName + ".play");
      std::error_code ec;
      if (fs::exists(p, ec)) s.script = p.string();
    }
    out.push_back(s);
  }
  return out;
}

void WatchLevelStarts() {
  // The listener is never removed, so repeated calls must not add another.
  if (g_watching) return;
  g_watching = true;
  GameEvents::AddListener([](const std::string& name, const nlohmann::json&) {
    if (name != GameEvents::kStartLevel) return;
    GameController* gc = GameController::Instance();
    // The object's id is kept, not the level number, so another object of the same level counts
    // only after its own start event.
    g_startedObject = gc && gc->currentLevel ? gc->currentLevel->instanceId() : 0;
  });
}

// True once the current level object has announced its start and the state is PLAYING.
// WatchLevelStarts must have been called before that start event, or this stays false.
bool LevelInteractive() {
  GameController* gc = GameController::Instance();
  return gc && gc->currentLevel && gc->stateGame == StateGame::PLAYING && g_startedObject != 0 &&
         gc->currentLevel->instanceId() == g_startedObject;
}

// ---- monkey -----------------------------------------------------------------------

int RunMonkey(const MonkeyOptions& o) {
  tv::Log::SetConsole(false);
  tv::Random::Seed(o.seed);
  InstallGame(true);
  GameRoots roots = StartHeadlessGame();
  GameController* gc = roots.controller;
  if (!gc) {
    std::fprintf(stderr, "monkey: the game did not start\n");
    return 2;
  }
  // Completions per level object, and which level each object was.
  std::map<uint64_t, int> completions;
  std::map<uint64_t, int> levelOf;
  std::vector<std::string> faults;
  int listener = GameEvents::AddListener([&](const std::string& name, const nlohmann::json&) {
    if (name != GameEvents::kCompleteLevel) return;
    BaseLevel* level = gc->currentLevel.get();
    uint64_t id = level ? level->instanceId() : 0;
    levelOf[id] = level ? level->ID : 0;
    // Equal to 2 and not more, so a third completion adds no second fault for the same object.
    if (++completions[id] == 2)
      faults.push_back("level " + std::to_string(levelOf[id]) + ": one level object completed twice (frame " +
                       std::to_string(tv::Time::frameCount) + ")");
  });

  // A copy, so the loop stays valid if the game's list changes during play.
  const std::vector<DataLevel> rows = gc->Levels().lsLevel;
  // Counts 60 frames to the second: 0.5 gives 30, and zero still gives one frame.
  const int framesPerLevel = std::max(1, static_cast<int>(o.secondsPerLevel * 60));
  // Shares the time limit evenly: 90 seconds over 45 levels allows 2 each. Zero means no
  // wall-clock limit.
  const double wallPerLevel = o.timeLimit > 0 && !rows.empty() ? o.timeLimit / static_cast<double>(rows.size()) : 0;
  Monkey monkey(o.seed);
  auto begin = Clock::now();
  long totalFrames = 0;
  int highest = 0;
  for (const DataLevel& row : rows) highest = std::max(highest, row.ID);
  for (const DataLevel& row : rows) {
    tv::InputInjector::ReleaseAll();
    DataManager::SetLevelUnlocked(highest);
    gc->StartLevel(row.ID);
    Step(2);
    size_t before = completions.size();
    int done = 0;
    auto levelStart = Clock::now();
    // Both limits are checked between gestures, so a level gets at least one and may run over by
    // part of the last. When the wall clock ends it, the same seed can give another number of
    // frames.
    while (done < framesPerLevel) {
      done += monkey.Act();
      if (wallPerLevel > 0 && std::chrono::duration<double>(Clock::now() - levelStart).count() > wallPerLevel) break;
    }
    tv::InputInjector::ReleaseAll();
    Step(2);
    totalFrames += done;
    int completed = 0;
    for (auto& [id, n] : completions) if (levelOf[id] == row.ID) completed += n;
    std::printf("monkey: level %d %s: %d frames, %zu level objects completed (%d completions)\n", row.ID,
                row.PrefabName.c_str(), done, completions.size() - before, completed);
  }
  // The listener refers to local variables, so it goes before they do.
  GameEvents::RemoveListener(listener);
  double secs = std::chrono::duration<double>(Clock::now() - begin).count();
  for (const std::string& f : faults) std::fprintf(stderr, "monkey: %s\n", f.c_str());
  std::printf("monkey: %zu levels, %ld frames in %.1f s, seed %u: %s\n", rows.size(), totalFrames, secs, o.seed,
              faults.empty() ? "no level object completed twice" : "FAULTS");
  std::fflush(stdout);
  tv::World::Get().SendQuit();
  tv::World::Get().Clear();
  tv::Log::SetConsole(true);
  return faults.empty() ? 0 : 1;
}

// ---- soak ---------------------------------------------------------------------------

int RunSoak(const SoakOptions& o) {
  tv::Log::SetConsole(false);
  tv::Random::Seed(o.seed);
  std::mt19937 rng(o.seed);
  auto pick = [&rng](int lo, int hiExclusive) { return tv::UniformInt(rng, lo, hiExclusive); };
  InstallGame(true);
  GameRoots roots = StartHeadlessGame();
  GameController* gc = roots.controller;
  if (!gc) {
    std::fprintf(stderr, "soak: the game did not start\n");
    return 2;
  }
  std::vector<int> ids;
  for (const DataLevel& row : gc->Levels().lsLevel) ids.push_back(row.ID);
  ProgressReporter reporter(ids);
  tv::World::Get().AddSystem(&reporter);
  // The reader gets a full first state before "ready", to compare later lines with.
  reporter.Report(true);
  WriteLine("ready");

  // Scripts whose level is in the registry, in an order of this seed.
  std::vector<playscript::Script> scripts;
  for (const LevelScript& ls : RegistryScripts(o.scriptDir)) {
    if (ls.script.empty()) continue;
    playscript::Script s;
    std::string err;
    if (playscript::Parse(ReadText(ls.script), &s, &err)) scripts.push_back(std::move(s));
  }
  tv::ShuffleWith(rng, scripts);

  // Progress lists only the ids gathered at the start; a level that startTemplate adds later is
  // not among them.
  auto isTracked = [&ids](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  // Every flushed write the soak causes is announced before it happens.
  playscript::Game base = ScriptGame(gc);
  playscript::Game game = base;
  game.startLevel = [&](int n) {
    // An unknown level writes nothing in base.startLevel, so no write is announced.
    if (gc->Levels().GetLevel(n)) {
      reporter.Will("highest " + std::to_string(n));
      reporter.Will("level " + std::to_string(n));
    }
    bool ok = base.startLevel(n);
    reporter.Report(true);
    return ok;
  };
  game.startTemplate = [&](const std::string& name) {
    // Works out the id as ScriptGame will: the row's id for a known name, otherwise one past the
    // count.
    int id = gc->Levels().Count() + 1;
    for (const DataLevel& row : gc->Levels().lsLevel)
      if (row.PrefabName == name) id = row.ID;
    reporter.Will("highest " + std::to_string(id));
    reporter.Will("level " + std::to_string(id));
    bool ok = base.startTemplate(name);
    reporter.Report(true);
    return ok;
  };
  game.setStore = [&](const std::string& key, const std::string& value) {
    // Maps the keys that show in a state line to their words: "LEVEL_PASSED_12" with "1" is
    // announced as "passed 12 1". Other keys go through unannounced.
    if (key == StringHelper::HINT) reporter.Will("hint " + value);
    else if (key == StringHelper::CURRENT_LEVEL) reporter.Will("level " + value);
    else if (key == StringHelper::HIGHEST_LEVEL_UNLOCKED) reporter.Will("highest " + value);
    else if (key.rfind(StringHelper::LEVEL_PASSED, 0) == 0) reporter.Will("passed " + key.substr(std::string(StringHelper::LEVEL_PASSED).size()) + " " + value);
    base.setStore(key, value);
    reporter.Report(true);
  };
  // A right answer is followed by the level's passed flag and, at the frontier, by the next
  // level's unlock.
  int listener = GameEvents::AddListener([&](const std::string& name, const nlohmann::json& detail) {
    if (name == GameEvents::kRight && detail.contains("level") && detail["level"].is_number_integer()) {
      int id = detail["level"].get<int>();
      if (isTracked(id)) reporter.Will("passed " + std::to_string(id) + " 1");
      // With 14 unlocked of 40, a right answer on 14 announces 15; on 9 nothing new opens, and the
      // last level has no next.
      if (id >= DataManager::GetHighestLevelUnlocked() && id < gc->Levels().Count())
        reporter.Will("highest " + std::to_string(id + 1));
    }
    if (name == GameEvents::kCompleteLevel || name == GameEvents::kHintChange || name == GameEvents::kStartLevel)
      reporter.Report();
  });

  for (long round = 0;; ++round) {
    // Flushed writes of the soak's own between levels, and now and then a pause (a save).
    int hint = pick(0, 20);
    reporter.Will("hint " + std::to_string(hint));
    // AddHint takes a difference: a pick of 7 with 10 held adds -3.
    DataManager::AddHint(hint - DataManager::Hint());
    reporter.Report(true);
    if (!ids.empty()) {
      int id = ids[static_cast<size_t>(pick(0, static_cast<int>(ids.size())))];
      bool passed = pick(0, 2) == 1;
      reporter.Will("passed " + std::to_string(id) + " " + (passed ? "1" : "0"));
      DataManager::SetLevelPassed(id, passed);
      reporter.Report(true);
    }
    if (round % 4 == 0) {
      tv::World::Get().SendPause(true);
      tv::World::Get().SendPause(false);
    }
    if (scripts.empty()) {
      Step(pick(1, 20));
      continue;
    }
    ClosePopups();  // the last level's congratulations would take the next solution's taps
    // The remainder goes round the shuffled list, so each script has its turn before one repeats.
    playscript::Run(scripts[static_cast<size_t>(round) % scripts.size()], game, nullptr);
  }
  GameEvents::RemoveListener(listener);  // not reached: the soak ends when it is killed
  tv::World::Get().RemoveSystem(&reporter);
  return 0;
}

}  // namespace quality
