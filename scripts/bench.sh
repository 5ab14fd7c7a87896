#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each; medians are in the *_median rows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV_BENCH=ON
cmake --build build-bench -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for program in build-bench/bench/*_bench; do
  echo "== $(basename "$program")"
  "$program" --benchmark_counters_tabular=true "$@"
done
