#!/usr/bin/env bash
# Builds and starts the game. Extra arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DTOLVARY_TESTS=OFF -DTOLVARY_BENCH=OFF >/dev/null
exec "$root/build/tolvary" "$@"
