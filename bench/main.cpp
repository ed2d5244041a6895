/*
 * Runs the registered benchmarks and prints their results as one table. Register fills a list of
 * named functions, and main calls those whose name contains the filter text, handing each the same
 * Context. The benchmarks report back through that Context, whose methods append to row and
 * failure lists shared by the whole program. The table is printed after the last benchmark has
 * returned, followed by the failures, which alone decide between exit codes 0 and 1.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include <cstdlib>

#include "engine/core/Memory.h"
#include "engine/core/Paths.h"
#include "harness.h"

namespace bench {
namespace {
struct Entry { std::string name; Fn fn; };
// Built on the first call, so a Register call made while another source file's globals are being
// initialized already finds a live list.
std::vector<Entry>& Entries() { static std::vector<Entry> e; return e; }
struct Row { std::string name, median, p99, target, verdict, note; };
std::vector<Row>& Rows() { static std::vector<Row> r; return r; }
std::vector<std::string>& Failures() { static std::vector<std::string> f; return f; }
// Only "us" is rescaled: 1500 with "us" gives "1.50 ms", while 999 stays "999.00 us" and other
// units are printed as they come.
std::string Fmt(double v, const char* unit) {
  char b[64];
  if (std::string(unit) == "us" && v >= 1000) std::snprintf(b, sizeof b, "%.2f ms", v / 1000);
  else std::snprintf(b, sizeof b, "%.2f %s", v, unit);
  return b;
}
}  // namespace

// The constant result lets a call stand as the initializer of a namespace-scope variable.
int Register(const char* name, Fn fn) { Entries().push_back({name, std::move(fn)}); return 0; }

// Nearest-rank percentile with p from 0 to 1. Ten values at p 0.99 give 0.99 * 9 + 0.5 = 9.41, so
// index 9, the largest. Four values at p 0.5 give index 2, the upper of the middle pair, with no
// averaging. The vector is taken by value so that sorting leaves the caller's sample order alone.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * (v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}
double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

// Times each call on its own, in microseconds, with no warm-up: the first, often slower, call
// counts like the rest. The steady clock is not moved by changes to the system time.
std::vector<double> Context::Sample(int iterations, const std::function<void()>& fn) const {
  std::vector<double> out;
  out.reserve(iterations);
  for (int i = 0; i < iterations; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    auto t1 = std::chrono::steady_clock::now();
    out.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  return out;
}

// The target is held against the p99, not the median; a target of 0 or less means there is none,
// and both columns show "-". A "NOT met" verdict does not change the exit code.
void Context::Report(const std::string& name, std::vector<double> s, double targetP99Us,
                     const std::string& note) const {
  double med = Median(s), p99 = Percentile(s, 0.99);
  Row r{name, Fmt(med, "us"), Fmt(p99, "us"), targetP99Us > 0 ? "p99 <= " + Fmt(targetP99Us, "us") : "-",
        targetP99Us > 0 ? (p99 <= targetP99Us ? "met" : "NOT met") : "-", note};
  Rows().push_back(r);
}

// The raw value is compared, not the rounded text, and a value equal to the target is met in
// either direction.
void Context::ReportValue(const std::string& name, double value, const std::string& unit, double target,
                          bool lowerIsBetter, const std::string& note) const {
  bool met = lowerIsBetter ? value <= target : value >= target;
  Rows().push_back({name, Fmt(value, unit.c_str()), "", (lowerIsBetter ? "<= " : ">= ") + Fmt(target, unit.c_str()),
                    met ? "met" : "NOT met", note});
}

void Context::Fail(const std::string& why) const { Failures().push_back(why); }

}  // namespace bench

int main(int argc, char** argv) {
  tv::Memory::KeepLargeBlocksReturnable();  // as the game does
  bench::Context ctx;
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value but comes last fails its i + 1 < argc test and ends at the
    // usage text with exit code 2.
    if (!std::strcmp(argv[i], "--short")) ctx.shortRun = true;
    else if (!std::strcmp(argv[i], "--filter") && i + 1 < argc) filter = argv[++i];
    else if (!std::strcmp(argv[i], "--content") && i + 1 < argc) {
      // Another content folder (a grown copy from tools/synth_content.py): for this process
      // and the game programs it starts.
      setenv("TOLVARY_CONTENT", argv[++i], 1);
      tv::SetContentRoot(argv[i]);
    } else {
      std::printf("usage: tolvary_bench [--short] [--filter TEXT] [--content DIR]\n");
      return 2;
    }
  }
  for (auto& e : bench::Entries())
    if (filter.empty() || e.name.find(filter) != std::string::npos) e.fn(ctx);
  std::printf("%-48s %12s %12s %18s %8s  %s\n", "benchmark", "median", "p99", "target", "verdict", "note");
  for (auto& r : bench::Rows())
    std::printf("%-48s %12s %12s %18s %8s  %s\n", r.name.c_str(), r.median.c_str(), r.p99.c_str(),
                r.target.c_str(), r.verdict.c_str(), r.note.c_str());
  for (auto& f : bench::Failures()) std::printf("FAILED: %s\n", f.c_str());
  return bench::Failures().empty() ? 0 : 1;
}
