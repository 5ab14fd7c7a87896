#!/usr/bin/env bash
# Times Orvdisc against `xorriso -as mkisofs -J -R` on the same trees, side by
# side: the demo set, and a CD root of about 600 MB (folders of files from
# 4 KB to 8 MB, random bytes, so that nothing compresses or dedups away).
# Each writer runs five times in turn on a warm cache; the medians and their
# ratio are printed. Orvdisc syncs its image to disk before it renames it, as
# every file the programs write is; xorriso's image is synced too (`sync` on
# the file, timed with it), so both pay for the same durable result.
#
#   bash bench/disc_image_against_xorriso.sh [BUILD_DIR]   (default: build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
if [ ! -x "$build/disc/Orvdisc" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV_TESTS=OFF -DORV_CORE_ONLY=ON
  cmake --build "$build" --target Orvdisc
fi
orvdisc="$build/disc/Orvdisc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$root/scripts/demo_set.sh" "$work/demo" >/dev/null

big="$work/big"
mkdir -p "$big/set"
cp "$work/demo"/*.ini "$work/demo"/*.bmp "$big/set/"
cp -R "$work/demo/Docs" "$big/"
total=0
n=0
while [ "$total" -lt $((600 * 1024 * 1024)) ]; do
  dir="$big/data/d$((n % 12))/e$((n % 5))"
  mkdir -p "$dir"
  size=$(( (4096 << (n % 12)) ))   # 4 KB .. 8 MB
  head -c "$size" /dev/urandom >"$dir/f$n.bin"
  total=$((total + size))
  n=$((n + 1))
done
echo "600 MB tree: $n files, $((total / 1024 / 1024)) MB"

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() { # name set_folder cd_root
  local name=$1 set=$2 cd=$3 ours=() theirs=()
  for round in 1 2 3 4 5; do
    rm -f "$work/ours.iso" "$work/theirs.iso"
    local start end
    start=$(now)
    "$orvdisc" --force --set "$set" --root "$cd" -o "$work/ours.iso" >/dev/null
    end=$(now)
    ours+=("$(echo "$end - $start" | bc -l)")
    start=$(now)
    xorriso -as mkisofs -quiet -J -R -o "$work/theirs.iso" "$cd" 2>/dev/null
    sync "$work/theirs.iso"
    end=$(now)
    theirs+=("$(echo "$end - $start" | bc -l)")
  done
  local a b
  a=$(printf '%s\n' "${ours[@]}" | median)
  b=$(printf '%s\n' "${theirs[@]}" | median)
  printf '%-12s Orvdisc %7.3f s   xorriso %7.3f s   ratio %.2f   (images %s and %s bytes)\n' \
    "$name" "$a" "$b" "$(echo "$a / $b" | bc -l)" \
    "$(stat -c %s "$work/ours.iso")" "$(stat -c %s "$work/theirs.iso")"
}

measure "demo set" "$work/demo" "$work/demo"
measure "600 MB root" "$big/set" "$big"
