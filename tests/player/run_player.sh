#!/usr/bin/env bash
# Starts the player's test build under Wine on one set with a script of
# steps, then checks its report against the scene and the expected lines.
#
#   run_player.sh SESSION_DIR PLAYER CHECKER SET EXPECTED SCRIPT
set -euo pipefail

session=$1 player=$2 checker=$3 set=$4 expected=$5 script=$6
# shellcheck disable=SC1091
. "$session/env"
name=$(basename "$expected" .expected)
report="$session/$name.report"
rm -f "$report"

windows() { printf 'Z:%s' "$1" | tr / '\\'; }

status=0
timeout 60 wine "$player" --set "$(windows "$session/sets/$set")" \
  --report "$(windows "$report")" --script "$script" </dev/null >/dev/null 2>&1 || status=$?
echo "exit $status" >>"$report"
"$checker" "$session/sets/$set" "$report" "$expected"
