// Shared set-up of the localization tests: a store in a fresh folder, a small text table, the
// log captured and the localization hooks installed.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "localization/Localization.h"
#include "localization/LocalizationHooks.h"

// Two rows cover special cases: only_en leaves its Persian cell empty to test the fallback, and
// greet uses CSV quoting, with a comma inside the quotes and doubled quote marks.
inline const char* kTestTable =
    "Key,English,Persian\n"
    "English,English,انگلیسی\n"
    "Persian,Persian,فارسی\n"
    "lb_level,Level {0},مرحله {0}\n"
    "lb_hint,Hints,راهنما\n"
    "only_en,Only English,\n"
    "greet,\"Hello, \"\"friend\"\"\",\"سلام، دوست\"\n";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tv::World::Get().Clear();
    tv::Log::SetConsole(false);
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed. Markup
    // is stripped so that LogCount can search for plain text.
    sink_ = tv::Log::AddSink([this](const std::string& line) { log.push_back(tv::Log::StripMarkup(line)); });
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvary-loc-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a zero
    // byte.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    dir_ = buf.data();
    ASSERT_TRUE(store().Open(dir_));
    Localization::ResetForTests();
    Localization::SetTableText(kTestTable);
    ResetGameForTests();
    InstallLocalizationHooks();
  }
  void TearDown() override {
    tv::World::Get().Clear();
    Localization::ResetForTests();
    ResetGameForTests();
    store().Close();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown. The store is
    // closed first because its files live in this folder.
    std::filesystem::remove_all(dir_, ec);
    tv::Log::RemoveSink(sink_);
    tv::Log::SetConsole(true);
  }

  static tv::PrefStore& store() { return tv::PrefStore::Instance(); }

  int LogCount(const std::string& part) const {
    int n = 0;
    // Each comparison adds 0 or 1, so a line that holds the text twice still counts once.
    for (const auto& l : log) n += l.find(part) != std::string::npos;
    return n;
  }

  // Counts CHANGE_LANGUAGE posts from now on.
  void CountLanguageChanges() {
    onChange_ = EventHandler(std::function<void()>([this] { ++languageChanges; }));
    Events::RegisterListener(EventID::CHANGE_LANGUAGE, onChange_);
  }

  std::vector<std::string> log;
  int languageChanges = 0;

 private:
  int sink_ = 0;
  std::string dir_;
  EventHandler onChange_;
};
