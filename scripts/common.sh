#!/usr/bin/env bash
# Shared by the run and test commands: installs the Debian packages that are missing and
# builds the program. Source it; do not run it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs.
RUN_PACKAGES=(build-essential cmake qt6-base-dev fonts-liberation)
# What the tests need besides.
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev time xvfb xauth xdotool imagemagick openbox x11-utils
               clang libclang-rt-14-dev desktop-file-utils appstream)

# ensure_packages PKG...: installs those that are missing (as root), or says how to.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  else
    echo "Missing Debian packages. Run as root:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# build DIR [CMAKE OPTIONS...]: configures and builds into DIR.
build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
