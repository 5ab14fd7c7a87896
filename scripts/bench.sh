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
