#!/usr/bin/env bash
# The whole test suite: installs what is missing, checks the formatting,
# builds the programs and the benchmarks in Release and checks the Debian
# package made from them, builds the player for Windows and runs it under
# Wine, puts every test source through the compiler's checks with the Release
# flags, builds everything with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there
# with CTest, and fuzzes the readers of files for a bounded time. Exits
# non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# A compiler cache is used when one is installed; nothing needs it. The
# precompiled Qt headers are only cached with these relaxations.
cache=()
if command -v ccache >/dev/null 2>&1; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

# Each section's heading says when it began, so that a slow run shows where
# its time went.
section() {
  echo "== $1 (at ${SECONDS} s)"
}

section "formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

section "the programs, the benchmarks and the player in Release; the package"
# The sanitizer build below runs every test; what it cannot stand for is the
# package, whose programs must be optimised as the shipped ones are, and the
# player, which is built for Windows and runs under Wine on an X server of
# its own.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV_BENCH=ON "${cache[@]}"
# The plain build of the four programs is timed on its own: the whole
# command's time as a multiple of it holds from one machine to another.
plain_start=$SECONDS
cmake --build build -j "$jobs" --target Orvedit Orvsetup Orvcheck Orvdisc
plain_seconds=$((SECONDS - plain_start))
cmake --build build -j "$jobs" --target packaging_files benchmarks orvplayer orvplayer_tested player_report_check
ctest --test-dir build --output-on-failure -L package | tee -a "$summary"
# The player's tests mostly wait for Wine and its windows; they run beside the
# compiler's checks of the next section, and their report follows it.
player_log=$(mktemp)
ctest --test-dir build --output-on-failure -L player >"$player_log" 2>&1 &
player_tests=$!
trap 'kill "$player_tests" 2>/dev/null || true; rm -f "$summary" "$player_log"' EXIT

section "the tests in Release, through the compiler's checks"
# Some faults stop only the optimised build README gives (a declaration
# that must come before its use once NDEBUG is set). The tests run under the
# sanitizers below; here every test source goes through the compiler with the
# Release build's own flags, as that build compiles it (eight test files to a
# unity source), up to where it would start making code.
python3 scripts/compile_check.py build tests
echo "-- the player's tests under Wine"
player_status=0
wait "$player_tests" || player_status=$?
tee -a "$summary" <"$player_log"
[ "$player_status" -eq 0 ] || exit "$player_status"

section "every test under AddressSanitizer and UndefinedBehaviorSanitizer"
# Window tests and the soaks included. Any report ends its test with a
# failure; leaks are checked in our code, and tests/sanitizers/leaks.supp names
# the few that system libraries keep for the life of the process.
# Line tables are all the sanitizers' reports need (a file and line for each
# frame); full debugging information would cost an eighth of the build.
# The libraries are built as unity sources here too, eight files to a
# translation unit, which takes two thirds off their compile; the Release
# build above still compiles each of their files alone.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORV_CORE_ONLY=OFF -DORV_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_UNITY_BUILD=ON "${cache[@]}"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions="$root/tests/sanitizers/leaks.supp":print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee -a "$summary"

if command -v clang++-14 >/dev/null 2>&1; then
  section "fuzzing the menu file reader, the bitmap rule and the autorun.inf check"
  bash scripts/fuzz.sh "${ORV_FUZZ_SECONDS:-60}"
else
  echo "== clang++-14 not found: fuzzing skipped"
fi

# One closing line over both CTest runs (set -o pipefail has already stopped
# the script on any failure).
passed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2 \1/p' "$summary" |
  awk '{ total += $1; failed += $2 } END { print total - failed }')
section "done"
echo "tests: $passed passed, 0 failed"
awk -v all="$SECONDS" -v plain="$plain_seconds" 'BEGIN {
  printf "time: %d s in all; the plain Release build of the four programs took %d s", all, plain
  if (plain > 0) printf " (the whole command %.1f times that)", all / plain
  printf "\n"
}'
