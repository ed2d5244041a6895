#!/usr/bin/env bash
# new_level_test.sh SRC [BUILD [CMAKE OPTIONS...]]: the level scaffold in a copy of the source
# tree SRC. The copy is built in a folder named like BUILD with the same options, so the
# compiler cache serves every file but the new levels'. Two new levels
# (one in an existing batch, one in a batch of its own) build into a game whose content check
# names exactly their placeholder texts; a taken name is refused without a change; and each
# new solution fails until it is written. Run by CTest as "new_level_scaffold" (it builds the
# game once more, from the compiler cache when there is one).
set -euo pipefail
src=$(cd "$1" && pwd)
outer=${2:-build}
shift $(( $# >= 2 ? 2 : $# ))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tolvary-new-level-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree
mkdir -p "$tree"
tar -C "$src" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$tree" -xf -

fail() { echo "new_level_test: $*" >&2; exit 1; }

"$tree/tools/new_level" Level_ScaffoldProbe tap --root "$tree" >/dev/null
"$tree/tools/new_level" Level_ScaffoldProbe_2 scaffoldprobe --root "$tree" >/dev/null
[ -f "$tree/content/registry/scaffoldprobe.json" ] || fail "no new batch file"
[ -f "$tree/content/texts/scaffoldprobe.csv" ] || fail "no new text batch"

# A name that exists is refused, and nothing is written.
before=$(cd "$tree" && find content levels tests -type f -exec md5sum {} + | sort)
for taken in "Level_ScaffoldProbe tap" "Level_ScaffoldProbe drag" "Level_Sample tap"; do
  # shellcheck disable=SC2086
  if "$tree/tools/new_level" $taken --root "$tree" 2>"$tmp/refusal"; then fail "accepted a taken name: $taken"; fi
  grep -q "exists already" "$tmp/refusal" || fail "no reason given for $taken: $(cat "$tmp/refusal")"
done
after=$(cd "$tree" && find content levels tests -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "a refused name changed the tree"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_FLAGS=-fpch-preprocess)
fi
# The build folder sits where scripts/build.sh puts one, so the compiler cache sees the same
# relative paths as in a checkout's own build.
build=$tree/$(basename "$outer")
if ! { cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" -DTOLVARY_TESTS=OFF \
         -DTOLVARY_BENCH=OFF -DTOLVARY_TOOLS=OFF "$@" &&
       cmake --build "$build" --target tolvary -j "${TOLVARY_TEST_JOBS:-4}"; } >"$tmp/build.log" 2>&1; then
  grep -E "error|Error" "$tmp/build.log" | head -40 >&2
  fail "the tree with the new levels does not build"
fi
game=$build/tolvary

# The content check names the six placeholder texts of each new level, and nothing else.
expected=$tmp/expected
: >"$expected"
for batch in tap scaffoldprobe; do
  csv=$tree/content/texts/$batch.csv
  grep -n '^[a-z]*_level_[0-9]*,TODO' "$csv" | while IFS=, read -r at en fa; do
    line=${at%%:*} key=${at#*:}
    echo "texts/$batch.csv line $line: $key: the English text is still a placeholder ($en)" >>"$expected"
    echo "texts/$batch.csv line $line: $key: the Persian text is still a placeholder ($fa)" >>"$expected"
  done
done
[ "$(wc -l <"$expected")" -eq 12 ] || fail "expected 12 placeholder texts, found $(wc -l <"$expected")"
if "$game" --validate >"$tmp/validate.out" 2>"$tmp/validate.err"; then fail "the content check passed placeholder texts"; fi
if ! diff <(sort "$expected") <(sort "$tmp/validate.err"); then fail "the content check named other faults (above)"; fi
grep -qx "content: 12 errors" "$tmp/validate.out" || fail "summary: $(cat "$tmp/validate.out")"

# Each new solution fails until it is written: the level starts, and is not solved.
for name in Level_ScaffoldProbe Level_ScaffoldProbe_2; do
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --script "$tree/tests/levels/$name.play" \
      --data-dir "$tmp/data-$name" >"$tmp/play.out" 2>"$tmp/play.err"; then
    fail "$name.play passed before its solution was written"
  fi
  grep -q "solved" "$tmp/play.err" || fail "$name.play failed for another reason: $(cat "$tmp/play.err")"
done
echo "new_level: scaffold builds, placeholders named, taken names refused"
