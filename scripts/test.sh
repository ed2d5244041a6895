#!/usr/bin/env bash
# Builds with warnings as errors and runs every test, then does the same under
# AddressSanitizer + UndefinedBehaviorSanitizer. Ends with the test runner's summary.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" || exit 1
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0

echo "== build (warnings as errors)"
"$root/scripts/build.sh" "$root/build-test" -DTOLVARY_WERROR=ON -DCMAKE_BUILD_TYPE=Release || exit 1
echo "== build (address + undefined behaviour sanitizers)"
"$root/scripts/build.sh" "$root/build-asan" -DTOLVARY_WERROR=ON -DTOLVARY_SANITIZE=ON -DTOLVARY_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" || exit 1

echo "== tests under sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest -j "$jobs" --output-on-failure 2>&1 | tail -n 40) || status=1
unset ASAN_OPTIONS UBSAN_OPTIONS

if [ -x "$root/build-test/bench/tolvary_bench" ]; then
  echo "== benchmarks (short)"
  "$root/build-test/bench/tolvary_bench" --short || status=1
fi

echo "== fuzzing (short)"
"$root/scripts/fuzz.sh" "${TOLVARY_FUZZ_SECONDS:-10}" || status=1

echo "== tests"
(cd "$root/build-test" && ctest -j "$jobs" --output-on-failure) || status=1
exit $status
