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

bash scripts/demo_set.sh "$run"

echo "Starting the Menu Editor in $run"
cd "$run"
exec ./Orvedit "$@"
