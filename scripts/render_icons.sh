#!/usr/bin/env bash
# Renders the programs' icons, drawn as SVG in packaging/icons/, into PNGs of
# every size the desktop's icon theme looks up, beside them in
# packaging/icons/hicolor/. The PNGs are kept in the repository, so a build
# needs no renderer; run this after changing an SVG (needs librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$root/packaging/icons"

for svg in "$icons"/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "$svg" \
      --output "$icons/hicolor/${size}x${size}/apps/$name.png"
  done
done
