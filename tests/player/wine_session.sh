#!/usr/bin/env bash
# One Wine session for all the player's tests of a run: an X server of its
# own and one Wine prefix, booted once (the first boot of a prefix is slow),
# with its server kept running until the session stops. It also lays out the
# menu sets the tests start the player on.
#
#   wine_session.sh start SESSION_DIR SOURCE_DIR [BITS]
#   wine_session.sh stop SESSION_DIR
set -euo pipefail

action=$1
session=$2

if [ "$action" = stop ]; then
  if [ -f "$session/env" ]; then
    # shellcheck disable=SC1091
    . "$session/env"
    wineserver -k >/dev/null 2>&1 || true
  fi
  [ -f "$session/xvfb.pid" ] && kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
  rm -f "$session/xvfb.pid" "$session/env"
  exit 0
fi

source_dir=$3
# 64 where the tests run the player's 64-bit build: the machine runs no
# 32-bit programs, so wine, and wineboot through it, must take Wine's 64-bit
# loader, which Debian's wine starts only when its 32-bit one is missing.
bits=${4:-32}
mkdir -p "$session"

# The sets: the demo set, the fixtures beside this script, and the two that
# git cannot hold (a folder with no menu, a menu name that is a folder).
rm -rf "$session/sets"
mkdir -p "$session/sets/missing_menu" "$session/sets/menu_is_folder/orvamenu.ini"
cp -R "$source_dir/tests/player/sets/." "$session/sets/"
bash "$source_dir/scripts/demo_set.sh" "$session/sets/demo" >/dev/null
cp "$session/sets/demo/demo_main.bmp" "$session/sets/commands/Orvamenu/"
cp "$session/sets/demo/demo_main.bmp" "$session/sets/real/"

# An X server on the first free display; it tells its number on fd 3.
exec 3>"$session/display"
setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset </dev/null >"$session/xvfb.log" 2>&1 &
echo $! >"$session/xvfb.pid"
exec 3>&-
for _ in $(seq 50); do
  [ -s "$session/display" ] && break
  sleep 0.1
done
cat >"$session/env" <<ENV
export DISPLAY=:$(head -n1 "$session/display")
export WINEPREFIX="$session/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
ENV
if [ "$bits" = 64 ]; then
  mkdir -p "$session/bin"
  for name in wine wine-stable; do
    printf '#!/bin/sh\nexport WINELOADER=/usr/lib/wine/wine64\nexec /usr/lib/wine/wine64 "$@"\n' \
      >"$session/bin/$name"
    chmod +x "$session/bin/$name"
  done
  echo "export PATH=\"$session/bin:\$PATH\"" >>"$session/env"
fi
# shellcheck disable=SC1091
. "$session/env"
# A prefix left by an earlier run is booted already.
if [ ! -f "$WINEPREFIX/system.reg" ] && ! wineboot -i </dev/null >"$session/wineboot.log" 2>&1; then
  echo "wineboot failed:" >&2
  cat "$session/wineboot.log" >&2
  exit 1
fi
# The server stays up between the tests, so that each start is quick.
setsid wineserver -p </dev/null >/dev/null 2>&1 || true
