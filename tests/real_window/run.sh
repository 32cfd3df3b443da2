#!/usr/bin/env bash
# The built program in a real X window: starts it on a virtual display, checks the layout
# and the start scene on a screenshot, clicks RUN, checks on a second screenshot that both
# balls are on the drawing area in their colours, pauses the run and lets it go on, clicks
# QUIT in the middle of the run and checks that the program ends with status 0.
#
# usage: run.sh PROGRAM [OUTPUT-DIRECTORY]   (screenshots go to the output directory)
set -uo pipefail

if [ "${1:-}" != "--inside" ]; then
  program=${1:?usage: run.sh PROGRAM [OUTPUT-DIRECTORY]}
  out=${2:-.}
  for tool in xvfb-run xauth xdotool import convert compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$program" "$out"
fi

program=$2
out=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

# The program's settings (its zoom) as at a first start, not the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# The virtual display has no session bus; saying so keeps Qt from trying to reach one
# (libdbus leaks on that failed attempt, which the sanitized build would report).
DBUS_SESSION_BUS_ADDRESS=disabled: "$program" &
pid=$!
if ! timeout 20 xdotool search --sync --name '^ELASTIC COLLISION$' >/dev/null; then
  echo "FAIL: the main window did not appear"
  kill "$pid" 2>/dev/null
  exit 1
fi
sleep 1
import -window root "$out/start.png"

# Find the drawing area: 730 x 470 white pixels, 365 pixels right of the frame's middle
# column through the gap between the input boxes and the buttons.
column=$(( (1280 - 777) / 2 + 40 + 365 ))
read -r top height < <(white_run "$out/start.png" "1x1024+$column+0" 400 y)
if [ -z "${top:-}" ]; then
  echo "FAIL: no drawing area on the screen"
  kill "$pid" 2>/dev/null
  exit 1
fi
read -r left width < <(white_run "$out/start.png" "1280x1+0+$((top + 5))" 600 x)
echo "drawing area at ($left, $top), $width x $height"
[ "$width" = 730 ] || fail "the drawing area is $width pixels wide, not 730"
[ "$height" = 470 ] || fail "the drawing area is $height pixels high, not 470"

# The start scene: ball 1 red around (40, 15), ball 2 cyan around (690, 0), looked at 10
# units beside the velocity arrows that start at their centres; y = 0 is 235 pixels down.
[ "$(pixel "$out/start.png" $((left + 40)) $((top + 210)))" = "#FF0000" ] || fail "ball 1 is not red at its start"
[ "$(pixel "$out/start.png" $((left + 690)) $((top + 245)))" = "#00FFFF" ] || fail "ball 2 is not cyan at its start"

# RUN and QUIT: the buttons lie 40 pixels above the drawing area's top, RUN 492 and QUIT
# 684 pixels right of its left edge (their centres).
xdotool mousemove $((left + 492)) $((top - 40)) click 1
sleep 2
import -window root "$out/run.png"
picture="730x470+$left+$top"
red=$(count_colour "$out/run.png" "$picture" "#FF0000")
cyan=$(count_colour "$out/run.png" "$picture" "#00FFFF")
echo "in the run: $red red and $cyan cyan pixels"
[ "$red" -gt 300 ] || fail "ball 1 (red) is not on the drawing area during the run"
[ "$cyan" -gt 300 ] || fail "ball 2 (cyan) is not on the drawing area during the run"
[ "$(pixel "$out/run.png" $((left + 40)) $((top + 210)))" != "#FF0000" ] || fail "ball 1 has not moved"

# Paused (F5, the "View" menu's Pause), the run's picture stays for a second; F5 again and it
# goes on.
xdotool key F5
sleep 0.3
import -window root "$out/paused-1.png"
sleep 1
import -window root "$out/paused-2.png"
changed=$(compare -metric AE -crop "$picture" "$out/paused-1.png" "$out/paused-2.png" null: 2>&1)
echo "paused: $changed pixels changed in a second"
[ "${changed%%.*}" = 0 ] 2>/dev/null || fail "the picture changed while the run was paused"
xdotool key F5
sleep 0.5
import -window root "$out/continued.png"
changed=$(compare -metric AE -crop "$picture" "$out/paused-2.png" "$out/continued.png" null: 2>&1)
echo "continued: $changed pixels changed"
[ "${changed%%.*}" -gt 100 ] 2>/dev/null || fail "the run did not go on after the pause"

xdotool mousemove $((left + 684)) $((top - 40)) click 1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program still runs 10 seconds after QUIT"
  kill -9 "$pid"
fi
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; screenshots in $out"
  exit 1
fi
echo "PASS"
