#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them, the menu file reader, the
# bitmap rule and the autorun.inf check, sharing the given number of seconds
# (default 60) of the machine's cores between them. Fails on any crash or
# sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}
targets=(fuzz_menu_reader fuzz_bitmap_verdict fuzz_autorun_file)

CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORV_CORE_ONLY=ON -DORV_FUZZ=ON -DORV_TESTS=OFF
cmake --build build-fuzz --target "${targets[@]}" write_bitmap_kinds -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fuzz_menu_reader" "$work/fuzz_bitmap_verdict" "$work/fuzz_autorun_file"
cp fuzz/corpus/menu_reader/* "$work/fuzz_menu_reader/"
build-fuzz/fuzz/write_bitmap_kinds "$work/fuzz_bitmap_verdict"
cp fuzz/corpus/autorun/* "$work/fuzz_autorun_file/"

# The targets run all at once and share the given number of seconds of the
# machine's cores: each runs for that many seconds divided by the number of
# cores, or of targets where they are fewer (at least a second).
cores=$(nproc)
at_once=$((cores < ${#targets[@]} ? cores : ${#targets[@]}))
time=$((seconds / at_once))
((time >= 1)) || time=1
declare -A pids
for target in "${targets[@]}"; do
  # The fuzzer reports every new input; keep that in a log and show its end
  # only when it fails, together with the input that failed (saved in build-fuzz/).
  build-fuzz/fuzz/$target -max_total_time="$time" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" "$work/$target" \
    > "build-fuzz/$target.log" 2>&1 &
  pids[$target]=$!
done
failed=0
for target in "${targets[@]}"; do
  echo "-- $target, $time s"
  log=build-fuzz/$target.log
  if wait "${pids[$target]}"; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
  else
    tail -n 60 "$log"
    echo "The fuzzer found a failing input; see $log and build-fuzz/$target-crash-* or -leak-*."
    failed=1
  fi
done
exit "$failed"
