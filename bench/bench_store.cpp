// Preference store write latency: a flushed write commits to disk before returning; an
// unflushed one only lands in memory until the next save.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PrefStore.h"
#include "harness.h"

namespace {

struct ScratchStore {
  std::string dir;
  ScratchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvary-bench-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) dir = buf.data();
    tv::PrefStore::Instance().Open(dir);
  }
  ~ScratchStore() {
    tv::PrefStore::Instance().Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// A realistic key set: level flags, counters and dates.
std::string Key(int i) { return "LEVEL_PASSED_" + std::to_string(i % 200); }

}  // namespace

// The game's flushed write commits to the write-ahead log without syncing it
// (synchronous=NORMAL): it survives the game being killed, not a power cut. The same write
// synced at every commit (FULL) is measured beside it, in the same folder's file system.
BENCHMARK_CASE("store: flushed write") {
  ScratchStore s;
  tv::PrefStore& store = tv::PrefStore::Instance();
  int i = 0;
  auto samples = ctx.Sample(ctx.Iterations(5000), [&] { store.SetInt(Key(i), i, true); ++i; });
  ctx.Report("store: flushed write", samples, 500,
             "WAL, synchronous=NORMAL: committed, not synced (a kill loses nothing, a power cut the last ones)");
  if (!store.SetSyncEveryCommit(true)) {
    ctx.ReportValue("store: flushed write, synced (FULL)", 0, "us", 0, true, "skipped: no file open");
    return;
  }
  auto synced = ctx.Sample(ctx.Iterations(500), [&] { store.SetInt(Key(i), i, true); ++i; });
  ctx.Report("store: flushed write, synced (FULL)", synced, 0,
             "WAL, synchronous=FULL: on the disk at return; " + s.dir.substr(0, s.dir.rfind('/')));
}

BENCHMARK_CASE("store: unflushed write") {
  ScratchStore s;
  tv::PrefStore& store = tv::PrefStore::Instance();
  int i = 0;
  auto samples = ctx.Sample(ctx.Iterations(20000), [&] {
    store.SetInt(Key(i), i, false);
    ++i;
  });
  ctx.Report("store: unflushed write", samples, 50);
}

BENCHMARK_CASE("store: save of 200 waiting writes") {
  ScratchStore s;
  tv::PrefStore& store = tv::PrefStore::Instance();
  int round = 0;
  auto samples = ctx.Sample(ctx.Iterations(200), [&] {
    for (int k = 0; k < 200; ++k) store.SetInt(Key(k), round + k);
    store.Save();
    ++round;
  });
  ctx.Report("store: save of 200 waiting writes", samples, 5000, "includes the 200 writes");
}

BENCHMARK_CASE("store: read") {
  ScratchStore s;
  tv::PrefStore& store = tv::PrefStore::Instance();
  for (int k = 0; k < 200; ++k) store.SetInt(Key(k), k);
  store.Save();
  int i = 0, sum = 0;
  auto samples = ctx.Sample(ctx.Iterations(20000), [&] { sum += store.GetInt(Key(i++)); });
  ctx.Report("store: read", samples, 50, sum >= 0 ? "committed key" : "");
}
