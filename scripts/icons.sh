#!/usr/bin/env bash
# icons.sh: redraws the PNG sizes of the game's icon from dist/icons/org.tolvary.Tolvary.svg
# (needs rsvg-convert: apt-get install librsvg2-bin). Run after changing the SVG; the PNGs
# are committed, so a build does not need the tool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
svg=$root/dist/icons/org.tolvary.Tolvary.svg
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$root/dist/icons/org.tolvary.Tolvary-$size.png"
done
