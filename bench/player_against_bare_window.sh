#!/usr/bin/env bash
# The player's start against the floor, under Wine on an X server of its
# own: the player showing the demo menu from its set folder (as on a disc)
# beside bare_window.exe, a window of the same size that shows the same
# bitmap and nothing else. Both end once their window is first painted
# (ORV_EXIT_AFTER_FIRST_PAINT); each is timed from its start to its end,
# Wine's own start included, in turns (player, floor, player, ...), so that
# a change in the machine's load touches both alike. Prints each one's
# median and the median of the ratios pair by pair; the goal is at most 1.5.
# The opening animation of the buttons is not part of the measure.
#
#   bench/player_against_bare_window.sh BUILD_DIR [ROUNDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=$(cd "$1" && pwd)
rounds=${2:-15}
work=$(mktemp -d)
session="$work/session"
trap 'bash "$root/tests/player/wine_session.sh" stop "$session"; rm -rf "$work"' EXIT

# The build's 64-bit player where this machine runs no 32-bit programs.
player_dir="$build/player"
bits=32
if [ -d "$build/player64/build" ]; then
  player_dir="$build/player64"
  bits=64
fi
bash "$root/tests/player/wine_session.sh" start "$session" "$root" "$bits" >/dev/null
# shellcheck disable=SC1091
. "$session/env"
set_dir="$work/set"
bash "$root/scripts/demo_set.sh" "$set_dir" >/dev/null
cp "$player_dir/build/Orvamenu.exe" "$player_dir/build/bare_window.exe" "$set_dir/"

windows() { printf 'Z:%s' "$1" | tr / '\\'; }
player=(wine "$(windows "$set_dir/Orvamenu.exe")")
floor=(wine "$(windows "$set_dir/bare_window.exe")" "$(windows "$set_dir/demo_main.bmp")")

# The seconds one start takes, to its end.
timed() {
  local start end
  start=$(date +%s%N)
  ORV_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$@" </dev/null >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(((end - start) / 1000))"
}

# One start of each, not counted: Wine loads its own files the first time.
timed "${player[@]}" >/dev/null
timed "${floor[@]}" >/dev/null
results="$work/results"
for _ in $(seq "$rounds"); do
  echo "$(timed "${player[@]}") $(timed "${floor[@]}")" >>"$results"
done

awk -v rounds="$rounds" '
  function median(values, n,    i, j, t) {
    for (i = 1; i <= n; i++)
      for (j = i + 1; j <= n; j++)
        if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  { a[NR] = $1 / 1000; b[NR] = $2 / 1000; r[NR] = $1 / $2 }
  END {
    printf "player (demo menu)   median %8.1f ms\n", median(a, NR)
    printf "bare window          median %8.1f ms\n", median(b, NR)
    printf "player / bare window median %8.2f  (%d rounds; the goal is at most 1.5)\n",
      median(r, NR), rounds
  }' "$results"
