#!/usr/bin/env bash
# Shared by the run and test commands: installs the Debian packages that are missing and
# builds the program. Source it; do not run it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs.
# (qt6-wayland: Qt's Wayland platform, for a Wayland desktop; libxcb1-dev: the X events that
# tell the program its window was destroyed from outside; Qt's translation tools and catalogues,
# and the fonts of the Arabic and Chinese texts.)
RUN_PACKAGES=(build-essential cmake qt6-base-dev qt6-wayland libxcb1-dev fonts-liberation qt6-tools-dev qt6-l10n-tools
              qt6-translations-l10n fonts-dejavu-core fonts-wqy-microhei)
# What the tests need besides.
TEST_PACKAGES=(python3 googletest libgtest-dev libgmock-dev libbenchmark-dev time xvfb xauth xdotool imagemagick openbox icewm
               x11-utils weston clang libclang-rt-14-dev desktop-file-utils appstream lintian)

# What the browser edition needs: emscripten builds it (Python runs emscripten, Node its
# JavaScript parts), python3 serves it; the page's tests drive Chromium through puppeteer-core,
# which npm installs into web/node_modules (npm comes with Debian's nodejs package elsewhere).
WEB_PACKAGES=(cmake make emscripten python3 nodejs)
WEB_TEST_PACKAGES=(chromium fonts-liberation)

# ensure_npm: npm, unless a Node installation brought its own.
ensure_npm() {
  command -v npm >/dev/null 2>&1 || ensure_packages npm
}

# ensure_packages PKG...: installs those that are missing (as root), or says how to. Waits up to
# 10 minutes for another installation that holds apt's lock.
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
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  else
    echo "Missing Debian packages. Run as root:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# build PRESET [TARGET...]: configures and builds with one of the presets of CMakePresets.json
# (default: build/, asan: build-asan/, release: build-release/, core: build-core/, fuzz:
# build-fuzz/, web: build-web/), all targets or only those named.
build() {
  local preset=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  (
    cd "$ROOT"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
  )
}
