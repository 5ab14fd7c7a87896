#!/usr/bin/env bash
# Lays out the demo menu set of examples/ in a directory, as it would stand on
# the CD: the menu files, the help file, the file the "Read Me" button names,
# the Docs folder, and the background bitmaps, which our own generator draws.
# Files already there are kept, so edits made in that directory survive.
#
#   bash scripts/demo_set.sh DIR
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target=${1:?usage: demo_set.sh DIR}
mkdir -p "$target" "$root/build"

for file in "$root"/examples/*.ini "$root"/examples/*.txt "$root"/examples/*.hlp; do
  [ -e "$target/$(basename "$file")" ] || cp "$file" "$target/"
done
cp -R -n "$root/examples/Docs" "$target/"

generator="$root/build/draw_background"
if [ ! -x "$generator" ] || [ "$root/examples/draw_background.cpp" -nt "$generator" ]; then
  # Built under a name of its own and renamed, since test cases may lay out
  # sets side by side: a half-written generator is never started.
  c++ -std=c++20 -O2 -Wall -Wextra -Wpedantic "$root/examples/draw_background.cpp" \
    -o "$generator.$$"
  mv -f "$generator.$$" "$generator"
fi
[ -e "$target/demo_main.bmp" ] || "$generator" "$target/demo_main.bmp" main
[ -e "$target/demo_more.bmp" ] || "$generator" "$target/demo_more.bmp" more
