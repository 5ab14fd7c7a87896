#!/usr/bin/env bash
# Installs what is missing, builds the Menu Editor, lays out a program
# directory in run/ with the demo menu set of examples/ and starts the editor
# there. Menu files already in run/ are kept, so edits survive another run;
# delete run/ to start again from the demo set.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo 'No display found; to run the Menu Editor without one: xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/run.sh'
  exit 1
fi

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
targets=(Orvedit)
if ninja -C build -t targets all 2>/dev/null | grep -q '^Orvsetup:'; then
  targets+=(Orvsetup)
fi
cmake --build build -j2 --target "${targets[@]}"

run="$root/run"
mkdir -p "$run"
cp -f build/editor/Orvedit "$run/"
if [ -x build/wizard/Orvsetup ]; then
  cp -f build/wizard/Orvsetup "$run/"
fi

# The demo menu set: the menu files, a help file and the file the demo's
# "Read Me" button names, and the background bitmaps, which our own
# generator draws.
for file in examples/*.ini examples/*.txt examples/*.hlp; do
  [ -e "$run/$(basename "$file")" ] || cp "$file" "$run/"
done
generator="build/draw_background"
if [ ! -x "$generator" ] || [ examples/draw_background.cpp -nt "$generator" ]; then
  c++ -std=c++20 -O2 -Wall -Wextra -Wpedantic examples/draw_background.cpp -o "$generator"
fi
[ -e "$run/demo_main.bmp" ] || "$generator" "$run/demo_main.bmp" main
[ -e "$run/demo_more.bmp" ] || "$generator" "$run/demo_more.bmp" more

echo "Starting the Menu Editor in $run"
cd "$run"
exec ./Orvedit "$@"
