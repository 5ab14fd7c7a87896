#!/usr/bin/env bash
# Builds TARGETS (every program when none is named) in Release in
# build-release/, with the compiler and linker flags Debian gives its own
# packages: optimisation, stack protection, fortified functions, read-only
# relocations and immediate binding. The package and the run command both
# build here, so that what is tried is what is shipped. The build tool shows
# its progress as it goes.
#
#   bash scripts/release_build.sh [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

echo "== configuring the Release build in build-release/"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
echo "== building ${*:-every program} (the first build takes some minutes)"
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build-release -j "$(nproc)" "${targets[@]}"
