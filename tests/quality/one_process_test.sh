#!/usr/bin/env bash
# one_process_test.sh GAME FIXTURES: the one-process solution run names a solution that fails
# after the others but passes alone (FIXTURES holds a pair whose first takes the stand-in
# advert network offline), and the two pass when each plays alone. Run by CTest as "solutions_one_process_catches_a_leak".
set -uo pipefail
game=$1 dir=$2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { echo "one_process_test: $*" >&2; cat "$err" >&2; exit 1; }
for s in A_LeavesAdsOffline B_CountsOnNoVideo; do
  "$game" --headless --script "$dir/$s.play" --ads nofill >/dev/null 2>"$err" || fail "$s fails alone"
done
if "$game" --headless --check-solutions "$dir" --one-process >"$out" 2>"$err"; then fail "the leak was not caught"; fi
grep -q "^B_CountsOnNoVideo: fails after the levels before it, passes alone: .*Message.text" "$err" || fail "B not named"
grep -q "^A_LeavesAdsOffline" "$err" && fail "A named too"
grep -qx "level solutions in one process: 1 passed, 1 failed" "$out" || fail "summary: $(cat "$out")"
echo "one-process run: the leaking pair is caught"
