#!/usr/bin/env bash
# web/test/run.sh [DIR] [--serve]: the browser test of the page scripts/web.sh built in DIR
# (default build-web/). Serves DIR/game on localhost, opens it in Debian's chromium (headless,
# software GL) through playwright-core, plays level 1 with real mouse events, reloads and finds
# level 2 unlocked; screenshots in English and Persian go to DIR/shots/. --serve only serves
# the page (http://127.0.0.1:8765/tolvary.html) until stopped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(cd "${1:-$here/../../build-web}" && pwd)
[ -f "$dir/game/tolvary.html" ] || { echo "run.sh: no page in $dir/game: run scripts/web.sh first" >&2; exit 1; }
if [ "${2:-}" = "--serve" ]; then
  exec node "$here/serve.mjs" "$dir/game" 8765
fi
command -v chromium >/dev/null || { echo "run.sh: needs Debian's chromium (apt-get install -y chromium)" >&2; exit 1; }
[ -d "$here/node_modules/playwright-core" ] || (cd "$here" && npm ci --no-audit --no-fund)
mkdir -p "$dir/shots"
exec node "$here/play.mjs" "$dir/game" "$dir/shots"
