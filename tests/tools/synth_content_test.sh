#!/usr/bin/env bash
# synth_content_test.sh SRC GAME: tools/synth_content.py grows a copy of SRC/content to at
# least 257 levels, 1,000 SVGs and 874 text rows (and further when asked), leaves the source
# content as it was, and the copy passes the game's content check (every sprite the rewritten
# templates name exists). Run by CTest as "synth_content".
set -euo pipefail
src=$(cd "$1" && pwd)
game=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tolvary-synth-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "synth_content_test: $*" >&2; exit 1; }

before=$(cd "$src/content" && find . -type f -exec md5sum {} + | sort)
python3 "$src/tools/synth_content.py" "$tmp/big" >"$tmp/out" || fail "the script failed: $(cat "$tmp/out")"
after=$(cd "$src/content" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the source content changed"

# Counted here on their own, not taken from the script's line.
counts() {
  python3 - "$1" <<'PY'
import csv, glob, json, os, sys
c = sys.argv[1]
levels = sum(len(json.load(open(p, encoding="utf-8"))) for p in glob.glob(os.path.join(c, "registry", "*.json")))
svgs = len(glob.glob(os.path.join(c, "sprites", "*.svg")))
rows = sum(len(list(csv.reader(open(p, encoding="utf-8", newline="")))) - 1
           for p in [os.path.join(c, "Localization.csv")] + glob.glob(os.path.join(c, "texts", "*.csv")))
print(levels, svgs, rows)
PY
}
read -r levels svgs rows < <(counts "$tmp/big")
[ "$levels" -ge 257 ] && [ "$svgs" -ge 1000 ] && [ "$rows" -ge 874 ] || fail "short: $levels levels, $svgs SVGs, $rows rows"
grep -qx "synthetic content: $levels levels, $svgs SVGs, $rows text rows" "$tmp/out" || fail "wrong count line: $(cat "$tmp/out")"
# The level templates use the copies (not only files lying unused beside them).
used=$(grep -ho '"synth_[A-Za-z0-9_]*"' "$tmp/big/Levels/"*.json | sort -u | wc -l)
[ "$used" -ge 100 ] || fail "the templates use only $used recoloured copies"
"$game" --validate --content "$tmp/big" >"$tmp/validate" 2>&1 || fail "the copy fails the content check: $(head -20 "$tmp/validate")"

# Grown past what the real content has: new numbers and text rows, still a valid content.
read -r have_levels _ have_rows < <(counts "$src/content")
python3 "$src/tools/synth_content.py" "$tmp/bigger" --levels $((have_levels + 3)) --texts $((have_rows + 10)) >/dev/null
read -r levels svgs rows < <(counts "$tmp/bigger")
[ "$levels" -eq $((have_levels + 3)) ] && [ "$rows" -ge $((have_rows + 10)) ] || fail "not grown: $levels levels, $rows rows"
"$game" --validate --content "$tmp/bigger" >"$tmp/validate" 2>&1 || fail "the grown copy fails the content check: $(head -20 "$tmp/validate")"

# A folder that is not empty, or inside the content it copies, is refused.
if python3 "$src/tools/synth_content.py" "$tmp/big" >/dev/null 2>&1; then fail "wrote into a folder that is not empty"; fi
if python3 "$src/tools/synth_content.py" "$src/content/x" --src "$src/content" >/dev/null 2>&1; then fail "wrote inside the content"; fi
[ ! -e "$src/content/x" ] || fail "left a folder inside the content"
echo "synth_content: $levels levels, $svgs SVGs, $rows rows; content check passes"
