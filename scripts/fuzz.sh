#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (a build folder of their own: build-fuzz) and runs
# each for SECONDS (default 60) on a copy of its seed corpus in fuzz/corpus/<target>/.
# New inputs stay in build-fuzz/corpus/; a crash is saved in build-fuzz/artifacts/ and fails
# the run. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build="$root/build-fuzz"
jobs=$(nproc 2>/dev/null || echo 2)
cc=$(command -v clang-14 || command -v clang || true)
cxx=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$cc" ] || [ -z "$cxx" ]; then
  echo "fuzz: clang is missing (scripts/setup.sh installs clang-14 and libclang-rt-14-dev)" >&2
  exit 1
fi
CC="$cc" CXX="$cxx" cmake -S "$root" -B "$build" -DTOLVARY_FUZZ=ON -DTOLVARY_TESTS=OFF -DTOLVARY_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -g1" "-DCMAKE_C_FLAGS_RELEASE=-O1 -g1" >/dev/null || exit 1
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_template fuzz_csv fuzz_playscript)
  if [ -f "$root/services/UpdateCheck.cpp" ]; then targets+=(fuzz_update_reply); fi
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build/fuzz-build.log" 2>&1 || {
  tail -n 40 "$build/fuzz-build.log"
  exit 1
}
status=0
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  mkdir -p "$build/corpus/$name" "$build/artifacts"
  log="$build/fuzz-$name.log"
  if "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -artifact_prefix="$build/artifacts/$name-" "$build/corpus/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    echo "fuzz $name: $(grep -E '^#[0-9]+' "$log" | tail -n 1 | awk '{print $1, "runs,", $3, $4}') in ${seconds} s: ok"
  else
    echo "fuzz $name: FAILED (see $log)"
    grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -n 10
    status=1
  fi
done
exit $status
