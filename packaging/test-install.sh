#!/usr/bin/env bash
# test-install.sh BUILD_DIR VERSION: installs the build into a temporary root as a distribution
# would (prefix /usr, DESTDIR) and checks what landed there.
set -euo pipefail

build=$1
version=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR="$tmp/root" timeout 120 cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
}
bash "$here/check-tree.sh" "$tmp/root" /usr "$version"
