#!/usr/bin/env bash
# check-tree.sh ROOT PREFIX VERSION: checks an installed copy of the program under ROOT/PREFIX
# (a DESTDIR or an unpacked Debian package): exactly the expected files, a launcher entry and
# metainfo that validate, every icon size, no run path in the program.
set -euo pipefail

root=$1
prefix=$2
version=$3
top="$root$prefix"

ID=io.github.elasticcollision.ElasticCollision
SIZES=(16 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected=(
  "bin/elastic-collision"
  "share/applications/$ID.desktop"
  "share/metainfo/$ID.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$ID.svg"
  "share/doc/elastic-collision/copyright"
  "share/doc/elastic-collision/changelog.gz"
  "share/man/man1/elastic-collision.1.gz"
)
for size in "${SIZES[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$ID.png")
done

# Exactly these files, nothing else under the root.
actual=$(cd "$root" && find . -type f -o -type l | sed "s|^\.$prefix/||; s|^\./|/|" | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "the installed files differ from the expected ones (< expected, > installed)"
fi

# The program: an executable ELF file without a run path.
program="$top/bin/elastic-collision"
[ -x "$program" ] || fail "$program is not executable"
[ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "$program is not an ELF file"
if readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)'; then
  fail "$program carries a run path"
fi

# The launcher entry: valid, and it starts the installed program by name, without arguments.
desktop="$top/share/applications/$ID.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E '(error|warning):' <<<"$report"; then
  fail "desktop-file-validate complains"
fi
[ "$(grep '^Exec=' "$desktop")" = "Exec=elastic-collision" ] || fail "Exec is not the plain program name"
[ "$(grep '^Icon=' "$desktop")" = "Icon=$ID" ] || fail "Icon is not $ID"
grep -qx 'Terminal=false' "$desktop" || fail "Terminal=false missing"

# The metainfo: its newest release is this version.
metainfo="$top/share/metainfo/$ID.metainfo.xml"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the project is $version"

# Metainfo, launcher entry and icon together, as a software centre reads them.
appstreamcli validate-tree --no-net --strict "$top" || fail "appstreamcli validate-tree"

# Every PNG icon is a PNG of its size.
for size in "${SIZES[@]}"; do
  png="$top/share/icons/hicolor/${size}x${size}/apps/$ID.png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    fail "$png is ${width}x${height}, not ${size}x${size}"
  fi
done
grep -q '<svg' "$top/share/icons/hicolor/scalable/apps/$ID.svg" || fail "the scalable icon is no SVG"

# The changelog and the manual page: compressed with gzip -9n (no name, no time stamp), as
# Debian wants them; the changelog's newest entry is this version.
for file in share/doc/elastic-collision/changelog.gz share/man/man1/elastic-collision.1.gz; do
  read -r magic1 magic2 method flags t0 t1 t2 t3 extra < <(od -An -tu1 -N9 "$top/$file")
  { [ "$magic1" = 31 ] && [ "$magic2" = 139 ] && [ "$method" = 8 ]; } || fail "$file is not gzip-compressed"
  [ $((flags & 8)) -eq 0 ] || fail "$file carries a file name (compress with gzip -n)"
  [ "$t0$t1$t2$t3" = 0000 ] || fail "$file carries a time stamp (compress with gzip -n)"
  [ "$extra" = 2 ] || fail "$file is not compressed at the highest level (gzip -9)"
done
newest=$(gzip -dc "$top/share/doc/elastic-collision/changelog.gz" | head -n 1)
[[ "$newest" =~ ^elastic-collision\ \((.*)\)\ [a-z-]+\;\ urgency=[a-z]+$ ]] ||
  fail "the changelog begins with '$newest'"
[ "${BASH_REMATCH[1]}" = "$version" ] || fail "newest changelog entry is ${BASH_REMATCH[1]}, the project is $version"
gzip -dc "$top/share/man/man1/elastic-collision.1.gz" | head -n 1 | grep -q '^\.TH ELASTIC-COLLISION 1 ' ||
  fail "the manual page has no title line for elastic-collision(1)"

echo "installed tree under $top is complete"
