#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs the reader's for the given number
# of seconds (default 60). Fails on any crash or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-60}

CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORV_CORE_ONLY=ON -DORV_FUZZ=ON -DORV_TESTS=OFF
cmake --build build-fuzz --target fuzz_menu_reader -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"
log=build-fuzz/fuzz_menu_reader.log
# The fuzzer reports every new input; keep that in a log and show its end
# only when it fails, together with the input that failed (saved in build-fuzz/).
if build-fuzz/fuzz/fuzz_menu_reader -max_total_time="$seconds" -max_len=65536 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" > "$log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
else
  tail -n 60 "$log"
  echo "The fuzzer found a failing input; see $log and build-fuzz/crash-* or leak-*."
  exit 1
fi
