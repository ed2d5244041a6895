/*
 * Checks what the preference store keeps on disk and what it does when its file is damaged,
 * blocked or cannot grow. The tests share the process-wide store instance, so each opens it on a
 * temporary folder and closes it again before the next use; closing and reopening is how they tell
 * saved values from those held in memory. Where a process has to die or run under a limit, a
 * forked child does the work and the parent inspects the exit status and the files left behind.
 * Log lines are captured so that a test can look at them.
 */
#include "engine/platform/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/core/TempDir.h"
#include "engine/core/Log.h"

using tv::PrefStore;

namespace {

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    tv::Log::SetConsole(false);
    sink = tv::Log::AddSink([this](const std::string& line) { log.push_back(line); });
  }
  // The store is closed while the folder still exists, and the sink is removed before the fixture
  // goes away, because its lambda holds a pointer to the fixture and appends to its log.
  void TearDown() override {
    store.Close();
    tv::Log::RemoveSink(sink);
    tv::Log::SetConsole(true);
  }
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Reads raw bytes, with no newline translation, so that contents can be compared exactly. A file
  // that cannot be opened gives an empty string, not an error.
  static std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  TempDir dir;
  PrefStore& store = PrefStore::Instance();
  std::vector<std::string> log;
  int sink = 0;
};

}  // namespace

TEST_F(PrefStoreTest, ValuesSurviveCloseWhetherFlushedOrNot) {
  ASSERT_TRUE(store.Open(dir.path()));
  // The quote in this key would end a string literal if the key were pasted into an SQL statement,
  // so it has to come back as plain data.
  const std::string oddKey = "x'); DROP TABLE prefs; --";
  store.SetInt("HINT", 3, /*flush=*/true);
  store.SetInt("neg", -2147483647 - 1);
  store.SetFloat("vol", 0.7f);
  store.SetString("lang", "Persian");
  store.SetString(oddKey, "it's \"quoted\"\nand multi-line");
  store.SetString("empty", "");
  store.SetInt("gone", 5, true);
  // The flush just before commits the earlier waiting writes as well, which leaves this deletion
  // as the one change that Close itself has to write. Were it dropped, "gone" would return with
  // the value 5.
  store.DeleteKey("gone");
  store.Close();

  ASSERT_TRUE(store.Open(dir.path()));
  EXPECT_EQ(store.GetInt("HINT"), 3);
  EXPECT_EQ(store.GetInt("neg"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("vol"), 0.7f);
  EXPECT_EQ(store.GetString("lang"), "Persian");
  EXPECT_EQ(store.GetString(oddKey), "it's \"quoted\"\nand multi-line");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("gone", 9), 9);
  // A readable file is used as it is: nothing was moved aside.
  for (const auto& name : FilesInDir()) EXPECT_EQ(name.rfind("prefs.db", 0), 0u) << name;
  for (const auto& name : FilesInDir()) EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
}

// A read of the wrong type returns the caller's default and converts nothing: the string "12" read
// as an int gives -1, and the float 1.5 read as a string gives "d".
TEST_F(PrefStoreTest, EachKeyHasOneType) {
  ASSERT_TRUE(store.Open(dir.path()));
  store.SetFloat("f", 1.5f, true);
  store.SetInt("i", 4);
  store.SetString("s", "12");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetFloat("i", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1);
  // Writing another type replaces the key's type.
  store.SetInt("f", 2);
  EXPECT_EQ(store.GetInt("f"), 2);
  EXPECT_EQ(store.GetFloat("f", -1), -1);
}

TEST_F(PrefStoreTest, UnflushedWritesWaitForSaveAndAreReadable) {
  ASSERT_TRUE(store.Open(dir.path()));
  store.SetInt("a", 1);
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetInt("a"), 1);
  store.Save();
  EXPECT_FALSE(store.HasUnsavedChanges());
  store.SetInt("b", 2);
  store.SetInt("c", 3, true);  // a flush commits the waiting writes too
  EXPECT_FALSE(store.HasUnsavedChanges());
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  // "c" was already committed by its flush and DeleteAll was not followed by a Save, so its
  // absence after reopening shows that Close wrote the deletion.
  store.Close();
  ASSERT_TRUE(store.Open(dir.path()));
  EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PrefStoreTest, FlushedWriteSurvivesSigkill) {
  // An SQLite connection must not be carried across fork, so the parent lets go of its own first.
  store.Close();  // the child makes its own connection
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PrefStore& s = PrefStore::Instance();
    if (!s.Open(dir.path())) _exit(3);
    s.SetInt("level", 12, /*flush=*/true);
    s.SetString("later", "not saved");
    // SIGKILL cannot be caught, so neither Close nor any destructor runs and only what the flush
    // committed can remain. Exit code 3 means that the open failed, 4 that the kill did not end
    // the process.
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  ASSERT_TRUE(store.Open(dir.path()));
  EXPECT_EQ(store.GetInt("level"), 12);
  EXPECT_FALSE(store.HasKey("later"));
}

TEST_F(PrefStoreTest, UnreadableFileIsMovedAsideAndKept) {
  // The NUL is added separately because building a string from a literal stops at the first one.
  // With it the header is 16 bytes, and 4080 filler bytes bring the file to 4096.
  std::string header = std::string("SQLite format 3") + '\0';
  const std::string contents[] = {
      std::string(4096, 'x'),                   // not a database at all
      header + std::string(4096 - 16, '\x7f'),  // a database header over garbage
  };
  for (const std::string& bytes : contents) {
    TempDir d;
    { std::ofstream(d.File("prefs.db"), std::ios::binary) << bytes; }
    log.clear();
    ASSERT_TRUE(store.Open(d.path()));
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 1, true);

    std::string moved;
    for (auto& e : std::filesystem::directory_iterator(d.path()))
      if (e.path().filename().string().rfind("prefs.db.unreadable-", 0) == 0) moved = e.path().string();
    ASSERT_FALSE(moved.empty());
    // The damaged file must keep its bytes under the new name, so whatever it held can still be
    // examined, while a new store takes over the old name.
    EXPECT_EQ(ReadFile(moved), bytes);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("moved it to"), std::string::npos) << log.back();

    store.Close();
    ASSERT_TRUE(store.Open(d.path()));
    EXPECT_EQ(store.GetInt("fresh"), 1);
    store.Close();
  }
}

// A store that cannot be opened for a reason other than damage (here: a folder in its place, and
// a link to a file outside the data folder) is left exactly as it is, and the game runs on
// defaults in memory; nothing is written through the link.
TEST_F(PrefStoreTest, AStoreThatCannotBeOpenedIsLeftAloneAndNeverFollowedThroughALink) {
  // Each case plants its obstacle in the data folder before the open; the second folder stands for
  // a place that the store has no business touching.
  struct Case {
    const char* what;
    void (*plant)(TempDir& data, TempDir& outside);
  };
  const Case cases[] = {
      {"a folder where the file should be",
       [](TempDir& d, TempDir&) { std::filesystem::create_directory(d.File("prefs.db")); }},
      {"a link to a database outside",
       [](TempDir& d, TempDir& o) {
         { std::ofstream(o.File("victim.db"), std::ios::binary) << "precious"; }
         std::filesystem::create_symlink(o.File("victim.db"), d.File("prefs.db"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d, outside;
    c.plant(d, outside);
    log.clear();
    // Open reports failure, yet the setters and getters go on working from memory, so callers need
    // no separate path for a store without a file.
    EXPECT_FALSE(store.Open(d.path()));
    store.SetInt("k", 5, true);
    EXPECT_EQ(store.GetInt("k"), 5);  // in memory
    for (auto& e : std::filesystem::directory_iterator(d.path()))
      EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    // Only the link case creates this file; in the folder case there is nothing to compare.
    if (std::filesystem::exists(outside.File("victim.db"))) {
      EXPECT_EQ(ReadFile(outside.File("victim.db")), "precious");
    }
    store.Close();
  }
}

TEST_F(PrefStoreTest, WithoutAUsableFolderTheStoreRunsInMemory) {
  { std::ofstream(dir.File("blocker")) << "a file, not a folder"; }
  // A folder cannot be created beneath a regular file, so this path fails whatever rights the user
  // running the test has.
  EXPECT_FALSE(store.Open(dir.File("blocker") + "/sub"));
  EXPECT_FALSE(store.IsOpen());
  store.SetInt("k", 5, true);
  EXPECT_EQ(store.GetInt("k"), 5);
}

TEST(PrefStoreDataDir, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because changing the environment may invalidate the pointer from getenv.
  // Afterwards that pointer serves only to tell whether the variable was set; if it was not, the
  // unsetenv has already restored that state.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(tv::DefaultDataDir(), "/data/home/tolvary");
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(tv::DefaultDataDir(), std::string(home) + "/.local/share/tolvary");
  }
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// A full disk (a file-size limit with SIGXFSZ ignored, as the game sets it) at start: the good
// store is left as it is, the game runs on defaults in memory, and the values are there again
// once the disk has room.
TEST_F(PrefStoreTest, AFullDiskAtStartLeavesAGoodStoreAlone) {
  ASSERT_TRUE(store.Open(dir.path()));
  store.SetInt("level", 12, true);
  store.Close();
  // With the side files gone, the next open has to create them, which is the step that the size
  // limit makes fail. The values are in the main file by then, since the store was closed.
  std::filesystem::remove(dir.File("prefs.db-wal"));
  std::filesystem::remove(dir.File("prefs.db-shm"));
  const std::string before = ReadFile(dir.File("prefs.db"));
  const pid_t pid = fork();
  if (pid == 0) {
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // store can handle. Signal setting and limit are made in the child so that the parent can
    // still write files.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = {0, 0};  // no file may grow: the journal files cannot be made
    setrlimit(RLIMIT_FSIZE, &lim);
    tv::Log::SetConsole(false);
    const bool opened = store.Open(dir.path());
    store.SetInt("k", 1, true);  // kept in memory
    // 0 means that the open failed and the value stayed readable, 2 that the store opened after
    // all, 3 that the value was lost. _exit keeps the child from running the test framework's own
    // shutdown.
    _exit(opened ? 2 : (store.GetInt("k") == 1 ? 0 : 3));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the store cannot open with no room, and keeps the values in memory";
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
  EXPECT_EQ(ReadFile(dir.File("prefs.db")), before);
  ASSERT_TRUE(store.Open(dir.path()));
  EXPECT_EQ(store.GetInt("level"), 12);
}
