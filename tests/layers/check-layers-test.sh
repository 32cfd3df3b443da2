#!/usr/bin/env bash
# check-layers-test.sh: the layering check on small trees: one that keeps every rule (it must
# pass), one in which each file includes across one rule, and one in which the CMake files break
# the rules of the libraries (each break must be listed with its reason).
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

# layer_cmake TREE LAYER LINK...: the folder's library as the project writes it: every C++ file
# of the folder listed, over several lines and with comments, linking the libraries LINK.
layer_cmake() {
  local tree=$1 layer=$2
  shift 2
  local cmake="$tree/$layer/CMakeLists.txt"
  {
    echo "# The $layer library (naming collision_commands in a comment links nothing)."
    echo "add_library(collision_$layer STATIC"
    (cd "$tree/$layer" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./|  |' | LC_ALL=C sort)
    echo ")"
    echo "target_link_libraries(collision_$layer"
    echo "  PUBLIC $* # collision_desktop"
    echo "  PRIVATE project_warnings)"
  } >"$cmake"
}

# link_line TREE LAYER: the line of the folder's CMakeLists.txt on which its link line begins.
link_line() {
  grep -n '^target_link_libraries' "$1/$2/CMakeLists.txt" | head -n 1 | cut -d: -f1
}

# --- A tree that keeps the rules -----------------------------------------------------------------
good="$tmp/good"
source_file "$good" desktop/Form.cpp '<QWidget>' '<QtCore/QTimer>' '"desktop/Form.h"' '"commands/Run.h"' \
  '"drawing/Draw.h"' '"problem/Rules.h"' '"scene/Scene.h"' '<vector>'
source_file "$good" desktop/Form.h '<QMainWindow>'
# a room of the desktop program, one folder down
source_file "$good" desktop/surface/Canvas.cpp '<QPainter>' '"desktop/Form.h"' '"drawing/Area.h"'
source_file "$good" web/Page.cpp '<emscripten.h>' '"web/Page.h"' '"commands/Run.h"' '"drawing/Draw.h"' \
  '"problem/Rules.h"' '"scene/Scene.h"'
source_file "$good" commands/Run.h '"commands/Toolkit.h"' '"drawing/Draw.h"' '"problem/Rules.h"' '"scene/Scene.h"'
source_file "$good" commands/Toolkit.h '<string>'
source_file "$good" drawing/Draw.h '"drawing/Area.h"' '"scene/Scene.h"' '<cmath>'
source_file "$good" drawing/Area.h '"Palette.h"'
source_file "$good" problem/Rules.h '  #  include "scene/Failure.h"' '"scene/Scene.h"'
source_file "$good" scene/Scene.h '"scene/Failure.h"' '<cstdint>' '<optional>'
# the core's tests, through helpers of their own, of a layer below and of the doubles (one pair of
# which include each other)
source_file "$good" tests/scene/StepTest.cpp '"scene/Scene.h"' '"tests/scene/Fixture.h"' '"tests/doubles/Fields.h"'
source_file "$good" tests/scene/Fixture.h '"scene/Scene.h"' '"tests/doubles/Fields.h"'
source_file "$good" tests/doubles/Fields.h '"scene/Scene.h"' '"tests/doubles/More.h"'
source_file "$good" tests/doubles/More.h '"tests/doubles/Fields.h"' '<vector>'
source_file "$good" tests/doubles/Toolkit.h '"commands/Toolkit.h"'
source_file "$good" tests/problem/RulesTest.cpp '"problem/Rules.h"' '"tests/scene/Fixture.h"'
source_file "$good" tests/drawing/DrawTest.cpp '"drawing/Draw.h"' '"tests/doubles/Fields.h"'
source_file "$good" tests/commands/RunTest.cpp '"tests/doubles/Toolkit.h"' '"tests/scene/Fixture.h"' '"drawing/Draw.h"'
layer_cmake "$good" scene
layer_cmake "$good" problem collision_scene
layer_cmake "$good" drawing collision_scene
layer_cmake "$good" commands collision_drawing collision_problem collision_scene
cat >"$good/desktop/CMakeLists.txt" <<'CMAKE'
file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS *.cpp)
add_library(collision_desktop STATIC ${DESKTOP_SOURCES})
target_link_libraries(collision_desktop PUBLIC collision_core Qt6::Widgets)
add_executable(elastic-collision main.cpp)
target_link_libraries(elastic-collision PRIVATE collision_desktop)
CMAKE
cat >"$good/web/CMakeLists.txt" <<'CMAKE'
message(STATUS "a text in quotes, with a bracket ) and collision_desktop(")
target_link_libraries(collision_page PRIVATE collision_core project_warnings)
target_link_libraries(trace_runs_page PRIVATE collision_commands)
CMAKE
output=$(bash "$check" "$good" 2>&1) && status=0 || status=$?
[ "$status" -eq 0 ] || fail "a tree that keeps the rules fails with status $status: $output"

# --- A tree in which each file breaks one rule ---------------------------------------------------
# file|include|what the check must say about it
cases=(
  'scene/Run.cpp|"drawing/Draw.h"|drawing/ lies above scene/'
  'scene/Reset.cpp|"desktop/Toolkit.h"|desktop/ lies above scene/'
  'scene/Rules.h|"problem/Rules.h"|problem/ lies above scene/'
  'scene/Commands.h|"commands/Commands.h"|commands/ lies above scene/'
  'drawing/Draw.cpp|"problem/Rules.h"|drawing/ and problem/ do not include each other'
  'problem/Setup.cpp|"drawing/Area.h"|drawing/ and problem/ do not include each other'
  'problem/Reset.cpp|"commands/Reset.h"|commands/ lies above problem/'
  'drawing/Scene.cpp|"desktop/Toolkit.h"|desktop/ lies above drawing/'
  'commands/Form.cpp|"desktop/mainwindow/MainWindow.h"|desktop/ lies above commands/'
  'commands/Text.cpp|<QString>|Qt is used in desktop/ only'
  'scene/Number.cpp|<QtCore/QLocale>|Qt is used in desktop/ only'
  'drawing/Colour.h|<QColor>|Qt is used in desktop/ only'
  'scene/Bench.cpp|"tests/doubles/Area.h"|tests/ is not one of the program'
  'web/Page.cpp|"desktop/mainwindow/Layout.h"|the front ends desktop/ and web/ do not include each other'
  'desktop/surface/Canvas.cpp|"web/CanvasArea.h"|the front ends desktop/ and web/ do not include each other'
  'commands/Run.cpp|"web/Page.h"|web/ lies above commands/'
  'drawing/Canvas.cpp|<emscripten.h>|the browser'"'"'s API is used in web/ only'
  'desktop/Page.cpp|<emscripten/html5.h>|the browser'"'"'s API is used in web/ only'
  'web/Text.cpp|<QString>|Qt is used in desktop/ only'
  'tests/scene/StepTest.cpp|"tests/doubles/Toolkit.h"|commands/ lies above scene/, which includes from scene/ only (through tests/doubles/Toolkit.h)'
  'tests/drawing/DrawTest.cpp|"tests/commands/Fixture.h"|commands/ lies above drawing/, which includes from drawing/, scene/ only (through tests/commands/Fixture.h)'
  'tests/problem/RulesTest.cpp|"drawing/Area.h"|drawing/ and problem/ do not include each other'
  'tests/scene/DrawnTest.cpp|"drawing/Area.h"|drawing/ lies above scene/'
)
bad="$tmp/bad"
for entry in "${cases[@]}"; do
  IFS='|' read -r file include _ <<<"$entry"
  source_file "$bad" "$file" '<vector>' "$include"
done
# the helpers that the tests above include: the toolkit double reaches commands/ one step below
source_file "$bad" tests/commands/Fixture.h '"tests/doubles/Toolkit.h"'
source_file "$bad" tests/doubles/Toolkit.h '"commands/Toolkit.h"'
for layer in scene problem drawing commands; do layer_cmake "$bad" "$layer"; done
output=$(bash "$check" "$bad" 2>&1) && status=0 || status=$?
[ "$status" -eq 1 ] || fail "a tree that breaks the rules ends with status $status, not 1"
for entry in "${cases[@]}"; do
  IFS='|' read -r file include reason <<<"$entry"
  grep -qF "$file:2: #include $include: $reason" <<<"$output" || fail "not listed: $file including $include ($reason)"
done
listed=$(grep -c '#include' <<<"$output" || true)
[ "$listed" -eq ${#cases[@]} ] || fail "$listed includes listed, ${#cases[@]} break the rules"

[ "$failures" -eq 0 ] || { echo "--- the check said:"; echo "$output"; exit 1; }

# --- A tree whose CMake files break the rules of the libraries ------------------------------------
# folder|what the check must say about its CMakeLists.txt, after the line of its link line
links="$tmp/links"
for layer in scene problem drawing commands web; do source_file "$links" "$layer/Part.h" '<vector>'; done
source_file "$links" drawing/Forgotten.cpp '<vector>'
layer_cmake "$links" scene collision_drawing
layer_cmake "$links" problem collision_scene collision_drawing
layer_cmake "$links" drawing collision_scene collision_problem collision_commands
layer_cmake "$links" commands collision_core collision_desktop
cat >"$links/web/CMakeLists.txt" <<'CMAKE'
target_link_libraries(collision_page PRIVATE collision_core
                      collision_desktop)
CMAKE
sed -i '/Forgotten.cpp/d' "$links/drawing/CMakeLists.txt"
echo 'file(GLOB more CONFIGURE_DEPENDS *.cpp)' >>"$links/problem/CMakeLists.txt"
link_cases=(
  "scene/CMakeLists.txt:$(link_line "$links" scene): collision_scene links collision_drawing: drawing/ lies above scene/, which links scene/ only"
  "problem/CMakeLists.txt:$(link_line "$links" problem): collision_problem links collision_drawing: drawing/ and problem/ do not link each other"
  "drawing/CMakeLists.txt:$(link_line "$links" drawing): collision_drawing links collision_problem: drawing/ and problem/ do not link each other"
  "drawing/CMakeLists.txt:$(link_line "$links" drawing): collision_drawing links collision_commands: commands/ lies above drawing/"
  "commands/CMakeLists.txt:$(link_line "$links" commands): collision_commands links collision_desktop: desktop/ lies above commands/"
  "web/CMakeLists.txt:1: collision_page links collision_desktop: the front ends desktop/ and web/ do not link each other"
  "problem/CMakeLists.txt:$(wc -l <"$links/problem/CMakeLists.txt"): file(GLOB): a core library lists its files"
  "drawing/Forgotten.cpp: not in the file list of collision_drawing"
)
output=$(bash "$check" "$links" 2>&1) && status=0 || status=$?
[ "$status" -eq 1 ] || fail "a tree whose CMake files break the rules ends with status $status, not 1"
for expected in "${link_cases[@]}"; do
  grep -qF "$expected" <<<"$output" || fail "not listed: $expected"
done
listed=$(grep -c 'CMakeLists.txt:\|not in the file list' <<<"$output" || true)
[ "$listed" -eq ${#link_cases[@]} ] || fail "$listed lines listed, ${#link_cases[@]} break the rules"
# commands/ may link the whole core (collision_core): that one is not listed
grep -qF 'links collision_core' <<<"$output" && fail "commands/ linking collision_core was listed"

# A core folder without a library of its own
bare="$tmp/bare"
source_file "$bare" scene/Scene.h '<cstdint>'
output_bare=$(bash "$check" "$bare" 2>&1) && status=0 || status=$?
[ "$status" -eq 1 ] || fail "a core folder without a CMakeLists.txt ends with status $status, not 1"
grep -qF "scene/CMakeLists.txt: no library collision_scene" <<<"$output_bare" ||
  fail "not listed: a core folder without its library"

[ "$failures" -eq 0 ] || { echo "--- the check said:"; echo "$output"; echo "$output_bare"; exit 1; }
echo "the layering check passes a sound tree, lists each of ${#cases[@]} upward includes and each of" \
  "${#link_cases[@]} breaks of the libraries' rules, and a core folder without its library"
