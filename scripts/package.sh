#!/usr/bin/env bash
# Installs what is missing, builds the three programs in Release
# (scripts/release_build.sh) and makes the Debian package of them with CPack:
# build-release/orvanta-tools_VERSION_ARCH.deb. Install it with
#   apt install ./build-release/orvanta-tools_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
bash scripts/release_build.sh
echo "== making the package"
cpack -G DEB --config build-release/CPackConfig.cmake -B build-release
ls -1 "$root"/build-release/*.deb
