#!/usr/bin/env bash
# The built program on a desktop with a window manager (openbox on a virtual display), as a
# new user meets it: the main window maximised with its title bar and close button on the
# screen; the information window over the middle of the main window; resized to 1024 x 700
# with every control inside the window; on a 640 x 480 screen a run's picture still moves and
# the information window, the momentum window and the Save dialog lie wholly on the screen,
# also under icewm;
# at a device-pixel ratio of 2 an arrowhead is solid. Screenshots go to the output directory.
#
# usage: desktop.sh PROGRAM [OUTPUT-DIRECTORY]
set -uo pipefail

program=${1:?usage: desktop.sh PROGRAM [OUTPUT-DIRECTORY]}
out=${2:-.}
for tool in Xvfb openbox icewm xdotool xwininfo xprop import convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The program's settings (its zoom) as at a first start, not the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

XVFB_PID= WM_PID= PROGRAM_PID= WINDOW=
stop_desktop() {
  for pid in $PROGRAM_PID $WM_PID $XVFB_PID; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  XVFB_PID= WM_PID= PROGRAM_PID= WINDOW=
}
trap 'stop_desktop; rm -rf "$XDG_CONFIG_HOME"' EXIT

# start_desktop WIDTHxHEIGHT [VARIABLE=VALUE...]: a virtual display of that size with a window
# manager (WINDOW_MANAGER, openbox unless set), and the program on it (with the environment
# given); WINDOW is its main window.
start_desktop() {
  local size=$1 display_file
  shift
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$display_file")"
  rm -f "$display_file"
  "${WINDOW_MANAGER:-openbox}" >/dev/null 2>&1 &
  WM_PID=$!
  sleep 1
  # No session bus on the virtual display; saying so keeps Qt from trying to reach one.
  env DBUS_SESSION_BUS_ADDRESS=disabled: "$@" "$program" >/dev/null 2>&1 &
  PROGRAM_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --name '^ELASTIC COLLISION$' | head -1)
  if [ -z "$WINDOW" ]; then
    fail "the main window did not appear on a $size screen"
    return 1
  fi
  # until the window manager has maximised it
  for _ in $(seq 50); do
    xprop -id "$WINDOW" _NET_WM_STATE | grep -q MAXIMIZED_VERT && break
    sleep 0.1
  done
  sleep 1
}

# The drawing area in a screenshot: prints its left and top edge, found as the first run of
# at least MIN white pixels down the column COLUMN (above the track lines), then as a run of
# 400 along the row below its top.
find_picture() {
  local shot=$1 column=$2 min=$3 height top left
  height=$(identify -format '%h' "$shot")
  read -r top _ < <(white_run "$shot" "1x$height+$column+0" "$min" y)
  [ -n "${top:-}" ] || return 1
  read -r left _ < <(white_run "$shot" "$(identify -format '%w' "$shot")x1+0+$((top + 5))" 400 x)
  [ -n "${left:-}" ] || return 1
  echo "$left $top"
}

echo "== a 1280 x 1024 desktop"
if start_desktop 1280x1024; then
  read -r left top right bottom < <(outer_rect "$WINDOW")
  echo "main window (with its frame) from ($left, $top) to ($right, $bottom)"
  [ "$top" -ge 0 ] || fail "the title bar starts above the screen (at $top)"
  # the close button at the title bar's right end
  [ "$left" -ge 0 ] && [ "$right" -le 1280 ] || fail "the window's frame is not across the screen ($left to $right)"
  xprop -id "$WINDOW" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "the main window is not maximised"
  import -window root "$out/desktop.png"

  # "Info" -> "Info Studying the Collision" from the keyboard: F10, Right, Return.
  xdotool key F10 sleep 0.3 key Right sleep 0.3 key Return
  info=$(timeout 10 xdotool search --sync --name '^INFORMATION' | head -1)
  if [ -z "$info" ]; then
    fail "the information window did not open"
  else
    sleep 1
    import -window root "$out/information.png"
    read -r ileft itop iright ibottom < <(outer_rect "$info")
    echo "information window from ($ileft, $itop) to ($iright, $ibottom)"
    main_middle=$(((top + bottom) / 2))
    info_middle=$(((itop + ibottom) / 2))
    [ $((main_middle - info_middle)) -le 30 ] && [ $((info_middle - main_middle)) -le 30 ] ||
      fail "the information window is not over the middle of the main window ($info_middle against $main_middle)"
    [ "$itop" -gt $((top + 60)) ] || fail "the information window covers the main window's menus"
    # the window manager offers no maximising of it
    xprop -id "$info" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the information window can be maximised"
    xdotool windowactivate --sync "$info" key Escape
    sleep 0.5
  fi

  # Restored by a double click on the title bar, then made 1024 x 700 by the user.
  xdotool mousemove 640 $((top + 8)) click --repeat 2 --delay 100 1
  sleep 1
  xdotool windowsize "$WINDOW" 1024 700
  sleep 1
  import -window root "$out/resized.png"
  read -r left top right bottom < <(outer_rect "$WINDOW")
  echo "resized window from ($left, $top) to ($right, $bottom)"
  if read -r pleft ptop < <(find_picture "$out/resized.png" $(((left + right) / 2)) 150); then
    # Frame1 from 40 pixels left of the drawing area and 72 above it, 777 x 553
    frame_left=$((pleft - 40)) frame_top=$((ptop - 72))
    echo "frame at ($frame_left, $frame_top)"
    [ "$frame_left" -ge "$left" ] && [ $((frame_left + 777)) -le "$right" ] &&
      [ "$frame_top" -ge "$top" ] && [ $((frame_top + 553)) -le "$bottom" ] ||
      fail "a control lies outside the resized window"
  else
    fail "no drawing area in the resized window"
  fi
  stop_desktop
fi

# on_screen NAME WINDOW: the window, its frame and title bar included, lies wholly on the
# 640 x 480 screen.
on_screen() {
  local l t r b
  read -r l t r b < <(outer_rect "$2")
  echo "$1 from ($l, $t) to ($r, $b)"
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le 640 ] && [ "$b" -le 480 ] || fail "$1 is not wholly on the screen"
}

# side_windows_on_screen NAME: the side windows and the Save dialog fit the 640 x 480 screen:
# the information window by Alt+I and its first item, the momentum window by Alt+V and the
# menu's last item, the Save dialog by Ctrl+S. Screenshots NAME-*.png.
side_windows_on_screen() {
  local info momentum save
  xdotool windowactivate --sync "$WINDOW" key alt+i sleep 0.3 key Return
  if info=$(timeout 10 xdotool search --sync --name '^INFORMATION' | head -1) && [ -n "$info" ]; then
    sleep 1
    import -window root "$out/$1-information.png"
    on_screen "the information window" "$info"
    xdotool windowactivate --sync "$info" key Escape
  else
    fail "Alt+I and Return opened no information window"
  fi
  xdotool windowactivate --sync "$WINDOW" key alt+v sleep 0.3 key Up sleep 0.2 key Return
  if momentum=$(timeout 10 xdotool search --sync --name '^Momentum and energy$' | head -1) && [ -n "$momentum" ]; then
    sleep 1
    import -window root "$out/$1-momentum.png"
    on_screen "the momentum window" "$momentum"
  else
    fail "Alt+V and the last item opened no momentum window"
  fi
  xdotool windowactivate --sync "$WINDOW" key ctrl+s
  if save=$(timeout 10 xdotool search --sync --name '^Save picture$' | head -1) && [ -n "$save" ]; then
    sleep 1
    import -window root "$out/$1-save.png"
    on_screen "the Save dialog" "$save"
    xdotool windowactivate --sync "$save" key Escape
  else
    fail "Ctrl+S opened no Save dialog"
  fi
}

echo "== a 640 x 480 screen"
if start_desktop 640x480; then
  # RUN from the keyboard: Tab from the scroll bar through QUIT and the four boxes
  xdotool key Tab Tab Tab Tab Tab Tab space
  sleep 1
  import -window root "$out/small-1.png"
  sleep 0.5
  import -window root "$out/small-2.png"
  changed=$(compare -metric AE "$out/small-1.png" "$out/small-2.png" null: 2>&1)
  echo "$changed pixels changed in half a second of the run"
  [ "${changed%%.*}" -gt 200 ] 2>/dev/null || fail "the picture does not change in a run on a 640 x 480 screen"

  side_windows_on_screen small
  stop_desktop
fi

# icewm places a dialog where the program asks and lets it reach past the screen's edges: the
# information window and the Save dialog once did.
echo "== a 640 x 480 screen under icewm"
if WINDOW_MANAGER=icewm start_desktop 640x480; then
  side_windows_on_screen icewm
  stop_desktop
fi

echo "== a device-pixel ratio of 2"
if start_desktop 2560x2048 QT_SCALE_FACTOR=2; then
  import -window root "$out/ratio2.png"
  # ball 1 (red) at its start; its arrow's tip 80 scene units right of its centre, 160
  # device pixels; the head's strokes 8 to 11 units back from the tip, 2 units to each side
  if read -r l t r b < <(colour_box "$out/ratio2.png" "#FF0000"); then
    cx=$(((l + r) / 2)) cy=$(((t + b) / 2))
    head="7x5+$((cx + 160 - 22))+$((cy - 2))"
    white=$(count_colour "$out/ratio2.png" "$head" "#FFFFFF")
    echo "ball 1 at ($cx, $cy); $white white pixels inside its arrowhead ($head)"
    [ "$white" = 0 ] || fail "the arrowhead is not solid at a device-pixel ratio of 2"
  else
    fail "no red ball at a device-pixel ratio of 2"
  fi
  stop_desktop
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; screenshots in $out"
  exit 1
fi
echo "PASS"
