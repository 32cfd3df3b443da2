#!/usr/bin/env bash
# check-layers-test.sh: the layering check on two small trees: one that keeps every rule (it must
# pass) and one in which each file breaks one rule (each must be listed with its reason).
set -euo pipefail

check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check-layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# source TREE FILE INCLUDE...: writes FILE with one include line per INCLUDE.
source_file() {
  local tree=$1 file=$2
  shift 2
  mkdir -p "$(dirname "$tree/$file")"
  : >"$tree/$file"
  local include
  for include in "$@"; do
    echo "#include $include" >>"$tree/$file"
  done
  echo "int unused_${RANDOM};" >>"$tree/$file"
}

# --- A tree that keeps the rules -----------------------------------------------------------------
good="$tmp/good"
source_file "$good" window/Form.cpp '<QWidget>' '<QtCore/QTimer>' '"window/Form.h"' '"commands/Run.h"' \
  '"drawing/Draw.h"' '"problem/Rules.h"' '"scene/Scene.h"' '<vector>'
source_file "$good" window/Form.h '<QMainWindow>'
source_file "$good" web/Page.cpp '<emscripten.h>' '"web/Page.h"' '"commands/Run.h"' '"drawing/Draw.h"' \
  '"problem/Rules.h"' '"scene/Scene.h"'
source_file "$good" commands/Run.h '"commands/Toolkit.h"' '"drawing/Draw.h"' '"problem/Rules.h"' '"scene/Scene.h"'
source_file "$good" commands/Toolkit.h '<string>'
source_file "$good" drawing/Draw.h '"drawing/Area.h"' '"scene/Scene.h"' '<cmath>'
source_file "$good" drawing/Area.h '"Palette.h"'
source_file "$good" problem/Rules.h '  #  include "scene/Failure.h"' '"scene/Scene.h"'
source_file "$good" scene/Scene.h '"scene/Failure.h"' '<cstdint>' '<optional>'
output=$(bash "$check" "$good" 2>&1) && status=0 || status=$?
[ "$status" -eq 0 ] || fail "a tree that keeps the rules fails with status $status: $output"

# --- A tree in which each file breaks one rule ---------------------------------------------------
# file|include|what the check must say about it
cases=(
  'scene/Run.cpp|"drawing/Draw.h"|drawing/ lies above scene/'
  'scene/Reset.cpp|"window/Toolkit.h"|window/ lies above scene/'
  'scene/Rules.h|"problem/Rules.h"|problem/ lies above scene/'
  'scene/Commands.h|"commands/Commands.h"|commands/ lies above scene/'
  'drawing/Draw.cpp|"problem/Rules.h"|drawing/ and problem/ do not include each other'
  'problem/Setup.cpp|"drawing/Area.h"|drawing/ and problem/ do not include each other'
  'problem/Reset.cpp|"commands/Reset.h"|commands/ lies above problem/'
  'drawing/Scene.cpp|"window/Toolkit.h"|window/ lies above drawing/'
  'commands/Form.cpp|"window/Form1.h"|window/ lies above commands/'
  'commands/Text.cpp|<QString>|Qt is used in window/ only'
  'scene/Number.cpp|<QtCore/QLocale>|Qt is used in window/ only'
  'drawing/Colour.h|<QColor>|Qt is used in window/ only'
  'scene/Bench.cpp|"tests/doubles/Area.h"|tests/ is not one of the program'
  'web/Page.cpp|"window/Layout.h"|the front ends window/ and web/ do not include each other'
  'window/Form1.cpp|"web/CanvasArea.h"|the front ends window/ and web/ do not include each other'
  'commands/Run.cpp|"web/Page.h"|web/ lies above commands/'
  'drawing/Canvas.cpp|<emscripten.h>|the browser'"'"'s API is used in web/ only'
  'window/Page.cpp|<emscripten/html5.h>|the browser'"'"'s API is used in web/ only'
  'web/Text.cpp|<QString>|Qt is used in window/ only'
)
bad="$tmp/bad"
for entry in "${cases[@]}"; do
  IFS='|' read -r file include _ <<<"$entry"
  source_file "$bad" "$file" '<vector>' "$include"
done
output=$(bash "$check" "$bad" 2>&1) && status=0 || status=$?
[ "$status" -eq 1 ] || fail "a tree that breaks the rules ends with status $status, not 1"
for entry in "${cases[@]}"; do
  IFS='|' read -r file include reason <<<"$entry"
  grep -qF "$file:2: #include $include: $reason" <<<"$output" || fail "not listed: $file including $include ($reason)"
done
listed=$(grep -c '#include' <<<"$output" || true)
[ "$listed" -eq ${#cases[@]} ] || fail "$listed includes listed, ${#cases[@]} break the rules"

[ "$failures" -eq 0 ] || { echo "--- the check said:"; echo "$output"; exit 1; }
echo "the layering check passes a sound tree and lists each of ${#cases[@]} upward includes"
