#!/usr/bin/env bash
# test-deb.sh BUILD_DIR VERSION: builds the Debian package with cpack, checks its control data
# and dependencies, runs lintian on it, unpacks it into a temporary root (never installs it) and
# starts the unpacked program on a virtual X server until its window shows.
set -euo pipefail

build=$1
version=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Every Debian package the program cannot start without.
REQUIRED=(libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n)
# And those it runs better with: Qt's Wayland platform, for a Wayland desktop.
RECOMMENDED=(qt6-wayland)

tmp=$(mktemp -d)
cleanup() {
  # A program that outlived a failed window check must not stay behind.
  if [ -f "$tmp/program.pid" ]; then
    local pid
    pid=$(cat "$tmp/program.pid")
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$tmp/root/usr/bin/elastic-collision" ]; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- Build the package ---------------------------------------------------------------------------
timeout 300 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  fail "cpack"
}
shopt -s nullglob
debs=("$tmp/out"/*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "cpack wrote ${#debs[@]} .deb files, not one"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "elastic-collision_${version}_${arch}.deb" ] || fail "unexpected file name $(basename "$deb")"

# --- Control data --------------------------------------------------------------------------------
field() {
  dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = elastic-collision ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Section)" =~ ^(education|science)$ ]] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^\ @]+@[^\ ]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is not 'name <address>'"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "Description has no long text"
[ -n "$(head -n 1 <<<"$description")" ] || fail "Description has no synopsis"
depends=$(field Depends)
echo "Depends: $depends"

# relation_holds VERSION RELATION: whether VERSION meets a relation such as ">= 6.4" (empty: any).
relation_holds() {
  local have=$1 relation=$2
  [ -z "$relation" ] && return 0
  dpkg --compare-versions "$have" "${relation%% *}" "${relation#* }"
}

# debian_has NAME RELATION: whether Debian has NAME in a version that meets RELATION, installed
# here or available to apt.
debian_has() {
  local name=$1 relation=$2 installed candidate
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null || true)
  if [ "${installed%% *}" = installed ] && relation_holds "${installed#* }" "$relation"; then
    return 0
  fi
  candidate=$(apt-cache policy "$name" 2>/dev/null | awk '/Candidate:/ { print $2 }')
  [ -n "$candidate" ] && [ "$candidate" != "(none)" ] && relation_holds "$candidate" "$relation"
}

# declared: one line "name relation" for every package in Depends.
declared=""
IFS=',' read -ra relations <<<"$depends"
for entry in "${relations[@]}"; do
  found=false
  IFS='|' read -ra alternatives <<<"$entry"
  for alternative in "${alternatives[@]}"; do
    [[ "$alternative" =~ ^\ *([a-z0-9][a-z0-9.+-]+)\ *(\((<<|<=|=|>=|>>)\ *([^\ \)]+)\))?\ *$ ]] ||
      fail "cannot read the dependency '$alternative'"
    name=${BASH_REMATCH[1]}
    relation=""
    [ -n "${BASH_REMATCH[2]}" ] && relation="${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
    declared+="$name $relation"$'\n'
    debian_has "$name" "$relation" && found=true
  done
  $found || fail "no Debian package, installed or available, meets the dependency '$entry'"
done
for name in "${REQUIRED[@]}"; do
  grep -q "^$name " <<<"$declared" || fail "the package does not depend on $name"
done
# What it recommends: the Wayland platform, which Debian has.
recommends=$(field Recommends)
echo "Recommends: $recommends"
for name in "${RECOMMENDED[@]}"; do
  grep -qE "(^|, *)$name( |,|$)" <<<"$recommends" || fail "the package does not recommend $name"
  debian_has "$name" "" || fail "Debian has no package $name, which the package recommends"
done

# --- Debian's policy checks ----------------------------------------------------------------------
# lintian: any error or warning fails. Its info tags are shown and accepted; those that remain
# are binary-has-unneeded-section (.comment, which cpack's strip keeps) and hardening-no-bindnow
# and hardening-no-fortify-functions (the build does not take Debian's hardening flags).
status=0
timeout 300 lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 ||
  status=$?
grep -v 'running with root privileges is not recommended' "$tmp/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"

# --- Unpack and check the files ------------------------------------------------------------------
if dpkg-deb --contents "$deb" | awk '$2 != "root/root"' | grep .; then
  fail "files in the package not owned by root"
fi
dpkg-deb --extract "$deb" "$tmp/root"
bash "$here/check-tree.sh" "$tmp/root" /usr "$version"
program="$tmp/root/usr/bin/elastic-collision"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$tmp/root/usr/share/applications/io.github.elasticcollision.ElasticCollision.desktop")
[ -n "$wm_class" ] || fail "the launcher entry has no StartupWMClass"

# Every library the program links is covered by Depends, in at least the version it needs.
mkdir -p "$tmp/shlibs/debian"
: >"$tmp/shlibs/debian/control"
needed=$(cd "$tmp/shlibs" && timeout 120 dpkg-shlibdeps -O "$program" 2>"$tmp/shlibdeps.log") || {
  cat "$tmp/shlibdeps.log" >&2
  fail "dpkg-shlibdeps"
}
needed=${needed#shlibs:Depends=}
echo "the program needs: $needed"
IFS=',' read -ra relations <<<"$needed"
for entry in "${relations[@]}"; do
  [[ "$entry" =~ ^\ *([a-z0-9][a-z0-9.+-]+)\ *(\(\>=\ *([^\ \)]+)\))?\ *$ ]] || fail "cannot read '$entry' from dpkg-shlibdeps"
  name=${BASH_REMATCH[1]}
  least=${BASH_REMATCH[3]}
  line=$(grep "^$name " <<<"$declared" | head -n 1) || fail "the program links a library of $name, which Depends lacks"
  relation=${line#"$name "}
  if [ -n "$least" ] && ! { [[ "$relation" == ">= "* ]] && dpkg --compare-versions "${relation#>= }" ge "$least"; }; then
    fail "Depends has '$name ($relation)', the program needs $name (>= $least)"
  fi
done

# --- Start the unpacked program ------------------------------------------------------------------
timeout 120 xvfb-run --auto-servernum --server-num=$((100 + RANDOM % 400)) \
  --server-args="-screen 0 1920x1080x24 -nolisten tcp" \
  bash "$here/check-window.sh" "$program" "$tmp" "$wm_class" || fail "the unpacked program did not show its window and end"

echo "the Debian package $(basename "$deb") is sound"
