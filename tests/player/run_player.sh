#!/usr/bin/env bash
# Starts the player's test build under Wine on one set with a script of
# steps, then checks its report against the scene and the expected lines.
#
#   run_player.sh SESSION_DIR PLAYER CHECKER SET EXPECTED SCRIPT [SHELL [FILE TEXT]]
#
# SHELL "real" makes the player's shell calls for real; FILE (under the
# prefix's drive C) must then appear, written by what the player started,
# and hold the line TEXT.
set -euo pipefail

session=$1 player=$2 checker=$3 set=$4 expected=$5 script=$6 shell=${7:-record}
started=${8:-} text=${9:-}
# shellcheck disable=SC1091
. "$session/env"
name=$(basename "$expected" .expected)
report="$session/$name.report"
rm -f "$report"

windows() { printf 'Z:%s' "$1" | tr / '\\'; }

status=0
[ -z "$started" ] || rm -f "$WINEPREFIX/drive_c/$started"
timeout 60 wine "$player" --set "$(windows "$session/sets/$set")" --shell "$shell" \
  --report "$(windows "$report")" --script "$script" </dev/null >/dev/null 2>&1 || status=$?
echo "exit $status" >>"$report"
"$checker" "$session/sets/$set" "$report" "$expected"

if [ -n "$started" ]; then
  file="$WINEPREFIX/drive_c/$started"
  for _ in $(seq 100); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  got=$(tr -d '\r' <"$file" 2>/dev/null || true)
  # What the player opened is left open; the session's end closes it.
  if [ "$got" != "$text" ]; then
    echo "the started program wrote \"$got\" to $started, expected \"$text\"" >&2
    exit 1
  fi
fi
