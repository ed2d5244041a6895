// A small timing harness: every benchmark registers itself, collects samples and
// reports median and p99 against its target. `tolvary_bench` prints one table;
// `--short` runs fewer iterations (CI), `--filter TEXT` runs matching names only.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Context {
  bool shortRun = false;
  // Scales an iteration count down for short runs.
  int Iterations(int full) const { return shortRun ? (full / 10 > 5 ? full / 10 : 5) : full; }
  // Times fn() `iterations` times, one sample per call, in microseconds.
  std::vector<double> Sample(int iterations, const std::function<void()>& fn) const;
  // Adds a row. targetP99Us <= 0 means "no target" (shown as "-"). `unit` is "us" or "ms" or "MB"...
  void Report(const std::string& name, std::vector<double> samplesUs, double targetP99Us,
              const std::string& note = "") const;
  // Adds a row for a single figure (memory, ratio...).
  void ReportValue(const std::string& name, double value, const std::string& unit, double target,
                   bool lowerIsBetter = true, const std::string& note = "") const;
  // A fault the figures cannot show (a solution that fails only after other levels): printed
  // under the table, and the bench exits 1.
  void Fail(const std::string& why) const;
};

using Fn = std::function<void(Context&)>;
int Register(const char* name, Fn fn);

double Median(std::vector<double> v);
double Percentile(std::vector<double> v, double p);

}  // namespace bench

#define TOLVARY_BENCH_CAT2(a, b) a##b
#define TOLVARY_BENCH_CAT(a, b) TOLVARY_BENCH_CAT2(a, b)
#define BENCHMARK_CASE(name)                                              \
  static void TOLVARY_BENCH_CAT(bench_fn_, __LINE__)(bench::Context&);    \
  static int TOLVARY_BENCH_CAT(bench_reg_, __LINE__) =                    \
      bench::Register(name, TOLVARY_BENCH_CAT(bench_fn_, __LINE__));      \
  static void TOLVARY_BENCH_CAT(bench_fn_, __LINE__)(bench::Context & ctx)
