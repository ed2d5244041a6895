// Shared set-up of the service tests: the store in a fresh folder (also the data folder), a
// manual clock, English texts, the pointer event system, the log captured, links recorded,
// and the advert network and managers back to their start state.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boot/PopupsInstall.h"
#include "core/GameHooks.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "localization/Localization.h"
#include "localization/LocalizationHooks.h"
#include "services/AdManager.h"
#include "services/AdNetwork.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigController.h"
#include "services/UpdateCheck.h"
#include "ui/BaseScenes.h"
#include "tests/core/TempDir.h"

// Puts process-wide state (world, store, clock, device, log, managers) into a known condition
// before a test and undoes it afterwards, since it would otherwise leak from one test into the
// next. Time moves through Step and its relatives, which advance the world by whole frames;
// results are read from `log`, `opened`, the store and files in `dir`. SetUp and TearDown may also
// be called again inside a test to start over, but `dir` and the files in it then stay the same.
class ServicesTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;     // markup stripped
  std::vector<std::string> opened;  // links handed to the device

  void SetUp() override {
    tv::World::Get().Clear();
    log.clear();
    opened.clear();
    tv::Log::SetConsole(false);
    // The sink holds `this`, so TearDown has to remove it before the fixture is destroyed.
    sink_ = tv::Log::AddSink([this](const std::string& l) { log.push_back(tv::Log::StripMarkup(l)); });
    ASSERT_FALSE(dir.path().empty());
    ASSERT_TRUE(tv::PrefStore::Instance().Open(dir.path()));
    // After a TearDown and SetUp within one test the folder still holds the earlier values, so
    // opening the store is not enough.
    tv::PrefStore::Instance().DeleteAll();
    tv::Clock::SetTestTime(tv::DateTime::FromCivil(2024, 6, 1, 9, 30, 0));
    tv::Device::ResetForTests();
    // Follows ResetForTests, which would otherwise undo it.
    tv::Device::SetDataDir(dir.path());
    tv::Device::SetURLOpener([this](const std::string& url) { opened.push_back(url); return true; });
    tv::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    tv::Camera::Reset();
    tv::EventSystem::Install();
    ResetGameForTests();
    Localization::ResetForTests();
    InstallLocalizationHooks();
    InstallPopups();  // the notice and the update box, as the game plugs them in
    Localization::SetLanguage("English");
    BaseScenes::ClearBackStack();
    BaseScenes::isLockEscape = false;
    AdNetwork::ResetForTests();
    AdManager::ResetForTests();
    AnalyticsManager::ResetForTests();
    UpdateCheck::SetHttpGet(nullptr);
    UpdateCheck::SetAddressTemplate(nullptr);
    // Comes after the data folder is set, because the override file is looked up there.
    RemoteConfigController::Reload();
  }

  void TearDown() override {
    tv::World::Get().Clear();
    AdNetwork::ResetForTests();
    AdManager::ResetForTests();
    AnalyticsManager::ResetForTests();
    UpdateCheck::SetHttpGet(nullptr);
    UpdateCheck::SetAddressTemplate(nullptr);
    BaseScenes::ClearBackStack();
    BaseScenes::isLockEscape = false;
    ResetGameForTests();
    tv::Device::ResetForTests();
    tv::Clock::ClearTest();
    // `dir` is destroyed after TearDown, so the store is closed while its folder still exists.
    tv::PrefStore::Instance().Close();
    tv::Log::RemoveSink(sink_);
    tv::Log::SetConsole(true);
    // A test may have paused the game with a scale of 0.
    tv::Time::timeScale = 1;
  }

  // In StepSeconds below, 0.6 s is 36 frames plus 1, so 37.
  static void Step(int n = 1) { tv::World::Get().Advance(n); }
  // Frames covering `seconds` (60 per second), plus the frame in which a wait starts counting.
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f) + 1); }
  // Press and release fall in separate frames, so the handler sees one complete key stroke.
  static void Back() {
    tv::InputInjector::KeyDown(tv::Key::Escape);
    Step();
    tv::InputInjector::KeyUp(tv::Key::Escape);
    Step();
  }
  static tv::Vec2 ScreenCentre(tv::Transform* t) {
    tv::Vec3 c[4];
    t->GetWorldCorners(c);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre of the rectangle.
    return tv::Camera::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  }
  static void TapAt(tv::Vec2 p) {
    tv::InputInjector::PointerDown(0, p);
    Step();
    tv::InputInjector::PointerUp(0, p);
    Step();
  }
  static void Tap(tv::Component* c) {
    // A failed ASSERT leaves this helper only: the test is marked as failed but carries on after
    // the call.
    ASSERT_NE(c, nullptr);
    TapAt(ScreenCentre(c->transform()));
  }
  // Null counts as inactive, so a box that was never created reads as not shown.
  static bool Active(const tv::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

  // Index of the first log line containing `text` (-1 when none).
  int LogIndex(const std::string& text) const {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  int LogCount(const std::string& text) const {
    int n = 0;
    // Counts lines, not occurrences: two matches in one line add 1.
    for (auto& l : log) n += l.find(text) != std::string::npos;
    return n;
  }
  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    // A file that cannot be opened gives an empty list, not an error.
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  void WriteFile(const std::string& name, const std::string& text) {
    // Replaces an earlier file of the same name. Binary mode keeps the bytes as given, and the
    // stream closes on return, so the text is on disk before the caller goes on.
    std::ofstream out(dir.File(name), std::ios::binary);
    out << text;
  }

  TempDir dir;

 private:
  int sink_ = 0;
};
