#!/usr/bin/env bash
# Installs every system package the build, the tests and the run command need.
# Run as root on Debian 12. Packages already installed are skipped.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format git python3
  libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  clang-14 libclang-rt-14-dev
  fonts-liberation2
  xvfb xauth x11-utils openbox wmctrl xdotool
  dpkg-dev desktop-file-utils appstream lintian shared-mime-info man-db xdg-utils
  libisofs-dev xorriso
  g++-mingw-w64-i686 wine wine32:i386
)

# The player is a 32-bit Windows program; Wine runs it in the tests and
# needs its 32-bit half from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
fi

# Installs those of its arguments that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
}

install_missing "${packages[@]}"
# Where the kernel runs no 32-bit programs, Wine starts only 64-bit ones: the
# player's tests then run a 64-bit build of it under Wine's 64-bit loader.
if ! bash "$(dirname "$0")/wine_runs_32bit.sh"; then
  install_missing wine64 g++-mingw-w64-x86-64-win32
fi
