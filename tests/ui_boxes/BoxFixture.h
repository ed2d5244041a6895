// Shared set-up of the popup tests: an empty scene with the pointer event system, the text
// table in English, the store in memory, link opening recorded, and helpers that drive the
// back key and fingers one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "localization/Localization.h"
#include "localization/LocalizationHooks.h"
#include "ui/BackObj.h"
#include "ui/BaseScenes.h"
#include "ui/popups/ConfirmBox.h"
#include "ui/popups/QuitBox.h"
#include "ui/popups/RateBox.h"
#include "ui/popups/WaitingBox.h"

class UiBoxesTest : public ::testing::Test {
 protected:
  std::vector<std::string> opened;  // links handed to the device
  std::vector<std::string> log;

  void SetUp() override {
    tv::Log::SetConsole(false);
    sink_ = tv::Log::AddSink([this](const std::string& l) { log.push_back(tv::Log::StripMarkup(l)); });
    ResetScene();
  }
  void TearDown() override {
    ResetScene();
    tv::World::Get().Clear();
    tv::Log::RemoveSink(sink_);
  }

  // An empty scene and every box's shared state back to the start.
  void ResetScene() {
    tv::World::Get().Clear();
    opened.clear();
    tv::SetContentRoot(TOLVARY_TEST_DIR "/../content");
    tv::Camera::Reset();
    tv::EventSystem::Install();
    tv::PrefStore::Instance().DeleteAll();
    tv::Device::ResetForTests();
    tv::Device::SetURLOpener([this](const std::string& url) { opened.push_back(url); return true; });
    ResetGameForTests();
    Localization::ResetForTests();
    InstallLocalizationHooks();
    Localization::SetLanguage("English");
    BaseScenes::ClearBackStack();
    BaseScenes::isLockEscape = false;
  }

  static void Step(int n = 1) { tv::World::Get().Advance(n); }
  // Frames covering `seconds` of real time, plus the frame in which a wait starts counting.
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f) + 1); }
  // The phone's back key: pressed, then released (the release is what the scene acts on).
  static void Back() {
    tv::InputInjector::KeyDown(tv::Key::Escape);
    tv::World::Get().Step();
    tv::InputInjector::KeyUp(tv::Key::Escape);
    tv::World::Get().Step();
  }
  // A finger down and up on the centre of t.
  static void Tap(tv::Transform* t) {
    ASSERT_NE(t, nullptr);
    tv::Vec3 c[4];
    t->GetWorldCorners(c);
    tv::Vec2 p = tv::Camera::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
    tv::InputInjector::PointerDown(0, p);
    Step();
    tv::InputInjector::PointerUp(0, p);
    Step();
  }
  static bool Active(const tv::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static int Order(const tv::Component* box) {
    auto* cv = box->gameObject()->GetComponent<tv::Canvas>();
    return cv ? cv->sortingOrder : -1;
  }

 private:
  int sink_ = 0;
};
