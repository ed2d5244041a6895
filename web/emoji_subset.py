#!/usr/bin/python3
"""emoji_subset.py OUT.ttf: the colour emoji font cut to the emoji the game shows.

The emoji are every character of the content (templates, text tables) and of the game's
sources that the font covers; the font's sequences made of them (keycaps, joined emoji) are
kept by the subsetter's layout closure, and the bitmap tables (CBDT/CBLC) are cut with them.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FOLDERS = ["content", "engine", "core", "levels", "ui", "rewards", "services", "localization", "devtools", "app"]


def used_characters():
    used = set()
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(ROOT, folder)):
            for n in files:
                if n.endswith((".json", ".csv", ".cpp", ".h")):
                    with open(os.path.join(d, n), encoding="utf-8", errors="ignore") as f:
                        used.update(ord(c) for c in f.read())
    return used


def main():
    out = sys.argv[1]
    cmap = TTFont(FONT, lazy=True).getBestCmap()
    # U+FE0F (emoji presentation) and U+200D (joiner) shape sequences; digits, # and * start keycaps.
    wanted = sorted(c for c in used_characters() | {0xFE0F, 0x200D} if c in cmap)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(FONT, options)
    s = subset.Subsetter(options)
    s.populate(unicodes=wanted)
    s.subset(font)
    subset.save_font(font, out, options)
    print(f"{len(wanted)} characters kept; {os.path.getsize(FONT)} -> {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()
