#!/usr/bin/env python3
"""Makes a grown copy of the game's content for measuring the game at full size.

    python3 tools/synth_content.py OUT [--levels 257] [--svgs 1000] [--texts 874] [--src content]

OUT (a new or empty folder, outside content/) gets a copy of the content, grown until it holds
at least the given number of registry levels, SVG files and text-table rows:

- SVGs: every level template's sprite names are pointed at recoloured copies of their SVGs,
  one copy per level and sprite (the copies' colours are turned round the colour wheel), so
  each level brings art of its own to rasterise, as a game of that size would. Names that the
  game's code uses itself (a string in a .cpp or .h) or a level solution checks keep their
  original, and so do the UI and the parts. When the level copies still leave it short, more recoloured copies go to the
  level templates in turn (unused by them, but loaded by the content check).
- Levels: when the registry is short, rows are added that play existing templates again under
  new numbers, each keeping its template's question (a template serving several numbers).
- Texts: when the tables are short, a batch file of extra rows (English and Persian) is added.

Nothing under the source content is changed. Run the game, the bench or the solutions on the
copy with `--content OUT` or `TOLVARY_CONTENT=OUT`. Prints the counts it reached.
"""
import argparse
import colorsys
import csv
import glob
import json
import os
import re
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITE_VALUE = re.compile(r'("(?:sprite|[^"]*\.sprite)"\s*:\s*")([^"]+)(")')
HEX = re.compile(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b")
PREFIX = "synth_"


def turn_colour(match, turn):
    h = match.group(1)
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    r, g, b = (int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb((hh + turn) % 1.0, ll, ss)
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in (r, g, b))


def recolour(text, index):
    turn = ((index * 0.618034) % 0.8) + 0.1  # never the original hue
    out = HEX.sub(lambda m: turn_colour(m, turn), text)
    # Each copy differs in its bytes even without a colour of its own to turn.
    return out + "\n<!-- synthetic copy %d -->\n" % index


def names_in_code():
    """Sprite names the game's code uses itself (its string literals) and the ones the level
    solutions check (`expect A.sprite NAME`): these keep their original."""
    found = set()
    for d in ("levels", "core", "ui", "rewards", "services", "devtools", "engine"):
        for path in glob.glob(os.path.join(ROOT, d, "**", "*.[ch]*"), recursive=True):
            with open(path, encoding="utf-8", errors="replace") as f:
                found.update(re.findall(r'"([A-Za-z0-9_\-]+)"', f.read()))
    for path in glob.glob(os.path.join(ROOT, "tests", "levels", "*.play")):
        with open(path, encoding="utf-8", errors="replace") as f:
            found.update(re.findall(r"\.sprite\s+(\S+)", f.read()))
    return found


def text_rows(content):
    rows = 0
    for path in [os.path.join(content, "Localization.csv")] + glob.glob(os.path.join(content, "texts", "*.csv")):
        with open(path, encoding="utf-8", newline="") as f:
            rows += max(0, sum(1 for _ in csv.reader(f)) - 1)
    return rows


def registry_rows(content):
    rows = []
    for path in sorted(glob.glob(os.path.join(content, "registry", "*.json"))):
        with open(path, encoding="utf-8") as f:
            rows += json.load(f)
    return rows


def count(content):
    return {
        "levels": len(registry_rows(content)),
        "svgs": len(glob.glob(os.path.join(content, "sprites", "*.svg"))),
        "texts": text_rows(content),
    }


def grow(src, out, want_levels, want_svgs, want_texts):
    shutil.copytree(src, out, dirs_exist_ok=True)
    sprites = os.path.join(out, "sprites")
    originals = sorted(os.path.splitext(f)[0] for f in os.listdir(sprites)
                       if f.endswith(".svg") and not f.startswith(PREFIX))
    have = set(originals)
    keep = names_in_code()
    made = [0]

    def copy_svg(name, tag):
        new = "%s%s_%s" % (PREFIX, tag, name)
        target = os.path.join(sprites, new + ".svg")
        if not os.path.exists(target):
            with open(os.path.join(sprites, name + ".svg"), encoding="utf-8") as f:
                text = f.read()
            with open(target, "w", encoding="utf-8") as f:
                f.write(recolour(text, made[0]))
            made[0] += 1
        return new

    # Each level's own copies of the art it names.
    levels = sorted(glob.glob(os.path.join(out, "Levels", "*.json")))
    for path in levels:
        tag = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as f:
            text = f.read()

        def swap(m):
            name = m.group(2)
            if name not in have or name in keep:
                return m.group(0)
            return m.group(1) + copy_svg(name, tag) + m.group(3)

        new_text = SPRITE_VALUE.sub(swap, text)
        if new_text != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new_text)

    # Still short: more copies, round the originals.
    k = 0
    while len(glob.glob(os.path.join(sprites, "*.svg"))) < want_svgs and originals:
        copy_svg(originals[k % len(originals)], "extra%d" % (k // len(originals)))
        k += 1

    # Levels: existing templates again under new numbers.
    rows = registry_rows(out)
    if len(rows) < want_levels and rows:
        top = max(r["ID"] for r in rows)
        extra = []
        for i in range(want_levels - len(rows)):
            base = rows[i % len(rows)]
            extra.append({"ID": top + 1 + i, "PrefabName": base["PrefabName"],
                          "IDQuestion": base.get("IDQuestion", base["ID"])})
        with open(os.path.join(out, "registry", "synthetic.json"), "w", encoding="utf-8") as f:
            f.write("[\n" + ",\n".join(" " + json.dumps(r) for r in extra) + "\n]\n")

    # Texts: a batch of extra rows.
    short = want_texts - text_rows(out)
    if short > 0:
        with open(os.path.join(out, "texts", "synthetic.csv"), "w", encoding="utf-8", newline="") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["Key", "English", "Persian"])
            for i in range(short):
                w.writerow(["synthetic_row_%d" % i, "Synthetic text %d" % i, "متن ساختگی %d" % i])
    return count(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("out")
    ap.add_argument("--src", default=os.path.join(ROOT, "content"))
    ap.add_argument("--levels", type=int, default=257)
    ap.add_argument("--svgs", type=int, default=1000)
    ap.add_argument("--texts", type=int, default=874)
    a = ap.parse_args()
    src, out = os.path.realpath(a.src), os.path.realpath(a.out)
    if out == src or out.startswith(src + os.sep):
        sys.exit("synth_content: OUT must lie outside the content it copies")
    if os.path.isdir(out) and os.listdir(out):
        sys.exit("synth_content: %s is not empty" % a.out)
    got = grow(src, out, a.levels, a.svgs, a.texts)
    print("synthetic content: %(levels)d levels, %(svgs)d SVGs, %(texts)d text rows" % got)
    if got["levels"] < a.levels or got["svgs"] < a.svgs or got["texts"] < a.texts:
        sys.exit("synth_content: fell short")


if __name__ == "__main__":
    main()
