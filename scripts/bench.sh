#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each; medians are in the *_median rows.
# Ends with the ratios of the menu file benchmark against its floors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV_BENCH=ON
cmake --build build-bench -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for program in build-bench/bench/*_bench; do
  name=$(basename "$program")
  echo "== $name"
  if [ "$name" = core_menu_file_bench ]; then
    "$program" --benchmark_counters_tabular=true --benchmark_out="$results" \
      --benchmark_out_format=csv "$@"
  else
    "$program" --benchmark_counters_tabular=true "$@"
  fi
done

# The CSV rows are name,iterations,real_time,cpu_time,time_unit,...; every row
# of one program has the same unit.
echo "== ratios of the medians (real time)"
awk -F, '
  /_median"?,/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/.*$/, "", name)
    t[name] = $3
  }
  function ratio(label, a, b) {
    if ((a in t) && (b in t) && t[b] > 0)
      printf "%-40s %8.2f  (%s / %s)\n", label, t[a] / t[b], a, b
  }
  END {
    ratio("read against the plain read", "readMenu", "readFloor")
    ratio("save against the plain write", "saveAtomicUnsynced", "writeFloor")
    ratio("save against the durable floor", "saveAtomicSynced", "writeFloorSynced")
  }' "$results"

# Start-up and peak memory against the bare Qt program: the editor on the demo
# set, and on the demo set with a 4000 x 3000 background, beside the bare
# program showing only that background, under the offscreen platform and under
# Xvfb. ORV_BENCH_ROUNDS sets the rounds (15 by default).
rounds=${ORV_BENCH_ROUNDS:-15}
sets=$(mktemp -d)
trap 'rm -f "$results"; rm -rf "$sets"' EXIT
for set in demo large; do
  bash scripts/demo_set.sh "$sets/$set" >/dev/null
  cp build-bench/editor/Orvedit "$sets/$set/"
  : >"$sets/$set/Orvedit.ini" # used before: no first-use message
done
build-bench/bench/start_up_against_floor --bitmap "$sets/large/demo_main.bmp" 4000 3000
runner=(build-bench/bench/start_up_against_floor "$rounds" build-bench/bench/floor_window
  "editor=$sets/demo/Orvedit@172800" "large=$sets/large/Orvedit@12000000"
  "floor-large=build-bench/bench/floor_window@12000000|$sets/large/demo_main.bmp")
echo "== start-up against the floor (offscreen)"
QT_QPA_PLATFORM=offscreen "${runner[@]}"
if command -v xvfb-run >/dev/null 2>&1; then
  echo "== start-up against the floor (Xvfb)"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "${runner[@]}"
fi

# The player's start against a bare Win32 window showing the same bitmap,
# under Wine (bench/player_against_bare_window.sh); built with the player.
if [ -f build-bench/player/build/bare_window.exe ] && command -v wine >/dev/null 2>&1; then
  echo "== the player's start against a bare window (Wine)"
  bash bench/player_against_bare_window.sh build-bench "$rounds"
fi
