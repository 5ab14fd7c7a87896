#!/usr/bin/env bash
# Installs what is missing, builds both programs in Release
# (scripts/release_build.sh, which shows the build's progress), lays out a program
# directory in run/ with the demo menu set of examples/ and starts the editor
# there. Menu files already in run/ are kept, so edits survive another run;
# delete run/ to start again from the demo set. With --wizard it starts the
# Setup Wizard there instead.
set -euo pipefail

program=Orvedit
if [ "${1:-}" = "--wizard" ]; then
  program=Orvsetup
  shift
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  if [ "$program" = Orvsetup ]; then
    echo 'No display found; to run the Setup Wizard without one: xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/run.sh --wizard'
  else
    echo 'No display found; to run the Menu Editor without one: xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/run.sh'
  fi
  exit 1
fi

bash scripts/setup.sh
bash scripts/release_build.sh Orvedit Orvsetup orvplayer
# F7's "put the player on the disc" takes the player of this build, which
# lays it out beside its icon in build-release/player/.
export ORVANTA_PLAYER_DIR="$root/build-release/player"

run="$root/run"
mkdir -p "$run"
cp -f build-release/editor/Orvedit build-release/wizard/Orvsetup "$run/"

bash scripts/demo_set.sh "$run"

cd "$run"
if [ "$program" = Orvsetup ]; then
  echo "Starting the Setup Wizard in $run"
  exec ./Orvsetup "$@"
fi
echo "Starting the Menu Editor in $run"
exec ./Orvedit "$@"
