// Crash safety of the player's progress: the game plays its level solutions headless and is
// killed with SIGKILL at random moments, again and again on the same save folder. After each
// kill the store must open as it is (not set aside as unreadable) and hold every flushed
// value (hints, current level, highest unlocked level, passed flags) as last reported, or the
// value of a write it had announced and not yet reported done.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "core/DataLevels.h"
#include "devtools/Monkey.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/platform/PrefStore.h"
#include "tests/core/TempDir.h"
#include "tests/quality/Child.h"

namespace {

using quality::Progress;

// What the store may hold after a kill: the last reported progress, or per item a value
// whose write was announced and not yet seen done.
struct Expectation {
  Progress last;
  std::map<std::string, std::set<int>> pending;  // "hint", "level", "highest", "passed N"

  static std::string PassedKey(int id) { return "passed " + std::to_string(id); }
  void Feed(const std::string& line) {
    std::istringstream in(line);
    std::string word, what;
    in >> word;
    if (word == "will") {
      int a = 0, b = 0;
      in >> what >> a;
      if (what == "passed" && in >> b) pending[PassedKey(a)].insert(b);
      else pending[what].insert(a);
    } else if (word == "state") {
      Progress p;
      if (!quality::ParseProgress(line, &p)) return;
      last = p;
      Clear("hint", p.hint);
      Clear("level", p.currentLevel);
      Clear("highest", p.highestUnlocked);
      for (auto& [key, values] : pending)
        if (key.rfind("passed ", 0) == 0) {
          int id = std::stoi(key.substr(7));
          values.erase(Has(p, id) ? 1 : 0);
        }
    }
  }
  void Clear(const std::string& key, int value) { pending[key].erase(value); }
  static bool Has(const Progress& p, int id) {
    return std::find(p.passed.begin(), p.passed.end(), id) != p.passed.end();
  }
  // Empty when `got` is allowed.
  std::string Check(const Progress& got, const std::vector<int>& ids) {
    std::string why;
    auto item = [&](const std::string& key, int want, int have) {
      if (have != want && !pending[key].count(have))
        why += key + " is " + std::to_string(have) + ", last flushed " + std::to_string(want) + "; ";
    };
    item("hint", last.hint, got.hint);
    item("level", last.currentLevel, got.currentLevel);
    item("highest", last.highestUnlocked, got.highestUnlocked);
    for (int id : ids) item(PassedKey(id), Has(last, id) ? 1 : 0, Has(got, id) ? 1 : 0);
    return why;
  }
};

std::vector<int> RegistryIds() {
  DataLevels registry;
  std::vector<std::string> errors;
  registry.LoadFile(tv::ContentPath("levels.json"), &errors);
  std::vector<int> ids;
  for (const DataLevel& row : registry.lsLevel) ids.push_back(row.ID);
  return ids;
}

Progress ReadStore(const std::string& dir, bool* opened) {
  tv::PrefStore& store = tv::PrefStore::Instance();
  *opened = store.Open(dir);
  Progress p = quality::ReadProgress(RegistryIds());
  store.Close();
  return p;
}

TEST(CrashSafety, FlushedProgressSurvivesSigkillAtRandomMoments) {
  const std::string game = quality_test::GameBinary();
  ASSERT_TRUE(std::filesystem::exists(game)) << game;
  TempDir dir;
  const std::vector<int> ids = RegistryIds();
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  bool opened = false;
  Progress onDisk = ReadStore(dir.path(), &opened);
  constexpr int kKills = 50;
  int afterReady = 0, flushedWrites = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    quality_test::Child child({game, "--headless", "--soak", std::string(TOLVARY_TEST_DIR) + "/levels", "--seed",
                               std::to_string(rng() % 100000), "--data-dir", dir.path()});
    ASSERT_TRUE(child.started());
    // Most kills land in play; some during start-up, while the store is being opened.
    if (rng() % 8 == 0) {
      child.Read(tv::UniformReal(rng, 0.0, 0.15));
    } else {
      child.Read(30, "ready\n");
      child.Read(tv::UniformReal(rng, 0.01, 0.3));
    }
    child.Kill();

    Expectation e;
    e.last = onDisk;
    std::string out = child.output();
    out.erase(out.find_last_of('\n') == std::string::npos ? 0 : out.find_last_of('\n') + 1);  // a cut line
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (line == "ready") ++afterReady;
      if (line.rfind("will ", 0) == 0) ++flushedWrites;
      e.Feed(line);
    }
    Progress got = ReadStore(dir.path(), &opened);
    ASSERT_TRUE(opened) << "kill " << kill << ": the store did not open";
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
      ASSERT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
          << "kill " << kill << ": the store was set aside as unreadable";
    std::string why = e.Check(got, ids);
    ASSERT_TRUE(why.empty()) << "kill " << kill << ": " << why << "\nstore: " << quality::FormatProgress(got)
                             << "\nlast lines:\n" << out.substr(out.size() > 600 ? out.size() - 600 : 0);
    onDisk = got;
  }
  // The kills must have met a game at work, not only start-ups.
  EXPECT_GT(afterReady, kKills / 2);
  EXPECT_GT(flushedWrites, kKills);
}

}  // namespace
