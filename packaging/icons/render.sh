#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs librsvg2-bin).
# The PNGs are committed, so a build needs no SVG renderer; run this after
# changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
id=io.github.talveno.Talveno
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" "$id.svg" --output "${size}x${size}/$id.png"
done
