#!/usr/bin/env bash
# Builds with warnings as errors under AddressSanitizer + UndefinedBehaviorSanitizer, runs the
# short fuzz runs, then every test (crash safety and monkey play included). Ends with the test
# runner's summary.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" || exit 1
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0

# One build serves both: warnings are errors, and everything runs under the sanitizers. The level
# catalogue compiles in batches (TOLVARY_UNITY), which keeps a cold build short on two cores.
echo "== build (warnings as errors, address + undefined behaviour sanitizers)"
"$root/scripts/build.sh" "$root/build-test" -DTOLVARY_WERROR=ON -DTOLVARY_SANITIZE=ON -DTOLVARY_TOOLS=OFF -DTOLVARY_BENCH=OFF -DTOLVARY_UNITY=ON \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" || exit 1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

# The benchmarks are not run here: under the sanitizers their times mean little and they take
# long on a small machine. docs/quality.md gives the command for an optimised build.

echo "== fuzzing (short)"
"$root/scripts/fuzz.sh" "${TOLVARY_FUZZ_SECONDS:-10}" || status=1

echo "== tests (under the sanitizers)"
(cd "$root/build-test" && ctest -j "$jobs" --output-on-failure) || status=1
exit $status
