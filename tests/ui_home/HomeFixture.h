// Shared set-up of the home scene tests: a store in a fresh folder, the texts in English, the
// pointer event system, the home scene's hooks and the game scene built from its template with
// a registry of sample levels.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "boot/PopupsInstall.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameHooks.h"
#include "core/Startup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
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
#include "audio/MusicManager.h"
#include "localization/Localization.h"
#include "localization/LocalizationHooks.h"
#include "ui/BaseScenes.h"
#include "ui/ChooseLevelScene.h"
#include "ui/popups/ConfirmBox.h"
#include "boot/HomeInstall.h"
#include "ui/HomeScene.h"
#include "ui/LevelButton.h"
#include "ui/popups/QuitBox.h"
#include "ui/popups/RateBox.h"
#include "tests/core/TempDir.h"

// Builds the registry JSON with IDs 1 to n, all sharing one prefab and question. The comma goes
// before every entry but the first, so n = 0 still gives a valid empty list.
inline std::string HomeRegistry(int n) {
  std::string s = "{\"levels\": [";
  for (int i = 1; i <= n; ++i)
    s += (i > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(i) +
         ", \"PrefabName\": \"Level_Sample\", \"IDQuestion\": 1}";
  return s + "]}";
}

class HomeTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::vector<std::string> log;
  // Counts calls of the showMoreHintPanel hook, which SetUp replaces with a counter.
  int moreHintPanels = 0;
  // Null until Boot sets it, like gc. A test that clears the world must call Boot again before
  // using either.
  HomeScene* home = nullptr;
  GameController* gc = nullptr;

  void SetUp() override {
    tv::World::Get().Clear();
    tv::Log::SetConsole(false);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    sink_ = tv::Log::AddSink([this](const std::string& l) { log.push_back(tv::Log::StripMarkup(l)); });
    tv::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    ASSERT_TRUE(tv::PrefStore::Instance().Open(dir.path()));
    tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 1, 9, 30, 0));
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
    GameHooks::Get().showMoreHintPanel = [this] { ++moreHintPanels; };
    GameHooks::Get().showDailyReward = [] {};
    BaseScenes::ClearBackStack();
  }
  void TearDown() override {
    // The world goes first, while the store is still open and the log sink still attached for its
    // objects.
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
    // The time scale is static and would otherwise carry over into the next test.
    tv::Time::timeScale = 1;
  }

  // The game scene with the home scene and an n-level registry; the start sequence has run
  // and the current level has had its first frame.
  void Boot(int levels = 30) {
    GameRoots roots = BuildHomeGameScene(&home);
    // A failed ASSERT here leaves only Boot, not the test that called it.
    ASSERT_NE(home, nullptr);
    gc = roots.controller;
    std::vector<std::string> errors;
    // The registry is loaded before the first frame, so the start sequence already finds its
    // levels.
    ASSERT_TRUE(gc->dataContains->dataLevels.LoadJson(HomeRegistry(levels), "test", &errors));
    Step(3);
  }

  static void Step(int n = 1) { tv::World::Get().Advance(n); }
  // Rounds to the nearest frame at 60 a second and adds one, so a wait never falls short: 0.6
  // gives 37 frames, 2 gives 121.
  static void StepSeconds(float s) { Step(static_cast<int>(s * 60.f + 0.5f) + 1); }
  // Press and release get a frame each, so that a second Back counts as a new press.
  static void Back() {
    tv::InputInjector::KeyDown(tv::Key::Escape);
    Step();
    tv::InputInjector::KeyUp(tv::Key::Escape);
    Step();
  }
  static void Tap(tv::Transform* t) {
    ASSERT_NE(t, nullptr);
    // Opposite corners average to the centre. The press goes to that screen point rather than to
    // the object, so the event system decides what receives it.
    tv::Vec3 c[4];
    t->GetWorldCorners(c);
    tv::Vec2 p = tv::Camera::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
    tv::InputInjector::PointerDown(0, p);
    Step();
    tv::InputInjector::PointerUp(0, p);
    Step();
  }
  // Null counts as inactive, and so does an object whose parent is hidden.
  static bool Active(const tv::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Active(const tv::GameObject* g) { return g && g->activeInHierarchy(); }
  tv::Transform* Find(const std::string& path) const { return home->transform()->Find(path); }

  // Looks at direct children only, in their order, and skips those without a LevelButton. Empty
  // until the grid is made.
  std::vector<LevelButton*> Buttons() const {
    std::vector<LevelButton*> out;
    for (tv::Transform* t : home->contentLevelUI->children())
      if (auto* b = t->gameObject()->GetComponent<LevelButton>()) out.push_back(b);
    return out;
  }
  // Null when no tile has the ID, so callers check before use.
  LevelButton* ButtonFor(int id) const {
    for (LevelButton* b : Buttons())
      if (b->ID == id) return b;
    return nullptr;
  }

 private:
  int sink_ = 0;
};
