// Shared set-up of the game-flow tests: a store in a fresh folder, a manual clock, the log
// captured, every hook recorded, and the game scene built headless.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventDispatcher.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/Startup.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PrefStore.h"
#include "levels/framework/BaseLevel.h"
#include "tests/core/TempDir.h"

// A registry of n rows, all playing the sample template.
inline std::string SampleRegistry(int n) {
  std::string s = "{\"levels\": [";
  for (int i = 1; i <= n; ++i)
    s += (i > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(i) +
         ", \"PrefabName\": \"Level_Sample\", \"IDQuestion\": " + std::to_string(i) + "}";
  return s + "]}";
}

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tv::World::Get().Clear();
    tv::Log::SetConsole(false);
    sink_ = tv::Log::AddSink([this](const std::string& line) { log.push_back(line); });
    ASSERT_TRUE(store().Open(dir.path()));
    tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 1, 9, 30, 0));
    tv::Notifications::ResetForTests();
    tv::Device::ResetForTests();
    ResetGameForTests();
    Record();
  }
  void TearDown() override {
    tv::World::Get().Clear();
    ResetGameForTests();
    tv::Notifications::ResetForTests();
    tv::Device::ResetForTests();
    tv::Clock::ClearTest();
    store().Close();
    tv::Log::RemoveSink(sink_);
    tv::Log::SetConsole(true);
    tv::Time::timeScale = 1;
  }

  // A new start on an empty store (for table cases).
  void Fresh() {
    TearDown();
    SetUp();
    store().DeleteAll();
    calls.clear();
    last.clear();
    log.clear();
  }

  static tv::PrefStore& store() { return tv::PrefStore::Instance(); }

  // Every hook counts its calls under its name; some keep their argument.
  void Record() {
    GameHooks& h = GameHooks::Get();
    h.showCongratulation = [this](const std::string& tip) { Hit("showCongratulation", tip); };
    h.showHintPanel = [this](const std::string& hint) { Hit("showHintPanel", hint); };
    h.showMoreHintPanel = [this] { Hit("showMoreHintPanel"); };
    h.showLuckyBoxClaim = [this] { Hit("showLuckyBoxClaim"); };
    h.showLuckyBox = [this] { Hit("showLuckyBox"); };
    h.showDailyReward = [this] { Hit("showDailyReward"); };
    h.suggestHint = [this] { Hit("suggestHint"); };
    h.rightEffect = [this] { Hit("rightEffect"); };
    h.wrongEffect = [this] { Hit("wrongEffect"); };
    h.playWinSound = [this] { Hit("playWinSound"); };
    h.checkShowRate = [this](int level) { Hit("checkShowRate", std::to_string(level)); };
    h.setLanguage = [this](const std::string& lang) { Hit("setLanguage", lang); };
    h.setLocalizedText = [this](tv::GameObject* g, const std::string& key, const std::vector<std::string>& args) {
      Hit("setLocalizedText", g->name() + ":" + key + (args.empty() ? "" : "/" + args[0]));
    };
    h.saveTimePlayLevel = [this](int id, int seconds) { Hit("saveTimePlayLevel", std::to_string(id) + ":" + std::to_string(seconds)); };
    h.localize = [](const std::string& key) { return key == "noti_play_1" || key == "noti_play_2" || key == "noti_play_3" ? "Level {0} is waiting" : "T(" + key + ")"; };
  }
  void Hit(const std::string& name, const std::string& arg = "") {
    ++calls[name];
    last[name] = arg;
  }
  int Calls(const std::string& name) const {
    auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
  }
  int LogCount(const std::string& line) const {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
  }

  // Builds the game scene with an n-level registry and runs the start sequence; the current
  // level has had its first frame when this returns.
  GameController* Boot(int levels = 3) {
    roots = BuildGameScene();
    std::vector<std::string> errors;
    EXPECT_TRUE(roots.controller->dataContains->dataLevels.LoadJson(SampleRegistry(levels), "test", &errors));
    tv::World::Get().Advance(2);
    return roots.controller;
  }
  BaseLevel* Level() const { return GameController::Instance() ? GameController::Instance()->currentLevel.get() : nullptr; }
  void Seconds(float s) { tv::World::Get().AdvanceSeconds(s); }
  // Ends the frame so destroyed objects go and new levels get their first frame.
  void Frames(int n = 1) { tv::World::Get().Advance(n); }

  TempDir dir;
  std::vector<std::string> log;
  std::map<std::string, int> calls;
  std::map<std::string, std::string> last;
  GameRoots roots;

 private:
  int sink_ = 0;
};
