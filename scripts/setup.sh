#!/usr/bin/env bash
# Installs every system package the build, the tests and the run command need.
# Run as root on Debian 12. Packages already installed are skipped.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format git
  libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  clang-14 libclang-rt-14-dev
  fonts-liberation2
  xvfb xauth
  dpkg-dev desktop-file-utils appstream lintian shared-mime-info man-db xdg-utils
  libisofs-dev xorriso
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
