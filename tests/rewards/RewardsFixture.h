// Shared set-up of the reward tests: a store in a fresh folder, a manual clock, the texts in
// English, the pointer event system, the home scene and reward hooks, and the game scene built
// from the home scene's template. Rewarded videos are answered by the test (videoOk).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "boot/PopupsInstall.h"
#include "core/DataManager.h"
#include "core/EventDispatcher.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/Startup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "levels/framework/BaseLevel.h"
#include "localization/Localization.h"
#include "localization/LocalizationHooks.h"
#include "core/StringHelper.h"
#include "rewards/RewardServices.h"
#include "boot/RewardsInstall.h"
#include "ui/BaseScenes.h"
#include "ui/popups/ConfirmBox.h"
#include "boot/HomeInstall.h"
#include "ui/HomeScene.h"
#include "tests/core/TempDir.h"

// n levels of the sample template; question ids from `questions` (level number when short).
inline std::string RewardsRegistry(int n, const std::vector<int>& questions = {}) {
  std::string s = "{\"levels\": [";
  for (int i = 1; i <= n; ++i) {
    const int q = i <= static_cast<int>(questions.size()) ? questions[i - 1] : i;
    s += (i > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(i) +
         ", \"PrefabName\": \"Level_Sample\", \"IDQuestion\": " + std::to_string(q) + "}";
  }
  return s + "]}";
}

class RewardsTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::vector<std::string> log;
  HomeScene* home = nullptr;
  GameController* gc = nullptr;
  bool videoOk = true;
  int videos = 0;

  void SetUp() override {
    tv::World::Get().Clear();
    tv::Log::SetConsole(false);
    sink_ = tv::Log::AddSink([this](const std::string& l) { log.push_back(tv::Log::StripMarkup(l)); });
    tv::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    ASSERT_TRUE(tv::PrefStore::Instance().Open(dir.path()));
    tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 1, 9, 30, 0));
    tv::Random::Seed(7);
    tv::Camera::Reset();
    tv::EventSystem::Install();
    tv::Device::ResetForTests();
    tv::Device::SetURLOpener([](const std::string&) { return true; });
    tv::Notifications::ResetForTests();
    ResetGameForTests();
    Localization::ResetForTests();
    InstallLocalizationHooks();
    InstallPopups();  // the notice and the update box, as the game plugs them in
    Localization::SetLanguage("English");
    InstallHomeSceneHooks();
    InstallRewards();
    GameHooks::Get().showRewarded = [this](RewardServices::Action ok, RewardServices::Action fail) {
      ++videos;
      if (videoOk) { if (ok) ok(); }
      else if (fail) fail();
    };
    BaseScenes::ClearBackStack();
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& l : log)
        if (l.find("rror") != std::string::npos || l.find("[Popup]") != std::string::npos) std::printf("log: %s\n", l.c_str());
    tv::World::Get().Clear();
    BaseScenes::ClearBackStack();
    ResetGameForTests();
    Localization::ResetForTests();
    tv::Device::ResetForTests();
    tv::Notifications::ResetForTests();
    tv::Clock::ClearTest();
    tv::PrefStore::Instance().Close();
    tv::Log::RemoveSink(sink_);
    tv::Log::SetConsole(true);
    tv::Time::timeScale = 1;
  }

  // The game scene with the home scene and an n-level registry; the start sequence has run and
  // the current level has had its first frame.
  void Boot(int levels = 30, const std::vector<int>& questions = {}) {
    GameRoots roots = BuildHomeGameScene(&home);
    ASSERT_NE(home, nullptr);
    gc = roots.controller;
    std::vector<std::string> errors;
    ASSERT_TRUE(gc->dataContains->dataLevels.LoadJson(RewardsRegistry(levels, questions), "test", &errors));
    Step(3);
  }
  // Level `n` reached at the frontier (every level before it unlocked).
  void PlayFrom(int n) {
    DataManager::SetLevelUnlocked(n);
    gc->StartLevel(n);
    Step(2);
  }
  BaseLevel* Level() const { return gc ? gc->currentLevel.get() : nullptr; }
  // The current level solved: its completion runs (panels open) and the frames go on.
  void Solve() {
    ASSERT_NE(Level(), nullptr);
    Level()->CompleteLevel();
    Step();
  }

  static void Step(int n = 1) { tv::World::Get().Advance(n); }
  static void StepSeconds(float s) { Step(static_cast<int>(s * 60.f + 0.5f) + 1); }
  static void Tap(tv::Component* c) {
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->gameObject()->activeInHierarchy()) << c->gameObject()->name() << " is hidden";
    tv::Vec3 corners[4];
    c->transform()->GetWorldCorners(corners);
    tv::Vec2 p = tv::Camera::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    tv::InputInjector::PointerDown(0, p);
    Step();
    tv::InputInjector::PointerUp(0, p);
    Step();
  }
  static bool Active(const tv::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Active(const tv::GameObject* g) { return g && g->activeInHierarchy(); }
  static std::string TextOf(const tv::Component* c) {
    auto* t = c ? c->gameObject()->GetComponent<tv::Text>() : nullptr;
    return t ? t->text : std::string("<no text>");
  }
  // The open message box's text (empty when none is open).
  static std::string Message() {
    ConfirmBox* box = ConfirmBox::instance.get();
    return box && Active(box) && !box->IsClosing() && box->messegerText ? box->messegerText->text : std::string();
  }
  int LogCount(const std::string& line) const {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
  }

 private:
  int sink_ = 0;
};
