#!/usr/bin/env bash
# The built program on a Wayland desktop (Debian's weston, headless, with its desktop shell)
# and with Wayland asked for where there is none: natively on Wayland, with no X display at
# all, its window shows with both balls on a screenshot of the compositor and the program
# ends when the session ends it; where the session says Wayland but no compositor answers, it
# comes up on X instead.
#
# usage: wayland.sh PROGRAM [OUTPUT-DIRECTORY]   (screenshots go to the output directory)
set -uo pipefail

program=${1:?usage: wayland.sh PROGRAM [OUTPUT-DIRECTORY]}
out=${2:-.}
for tool in weston weston-screenshooter Xvfb xdotool convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
chmod 700 "$work"
WESTON_PID= XVFB_PID= PROGRAM_PID=
cleanup() {
  for pid in $PROGRAM_PID $WESTON_PID $XVFB_PID; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The session's environment: no X, nothing of the caller's desktop.
session=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_CURRENT_DESKTOP
         XDG_RUNTIME_DIR="$work" HOME="$work" DBUS_SESSION_BUS_ADDRESS=disabled:)

echo "== natively on Wayland"
# --debug lets weston-screenshooter take the screen; pixman draws it in memory.
"${session[@]}" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
  --socket=wayland-test --debug >"$work/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do [ -S "$work/wayland-test" ] && break; sleep 0.1; done
if [ ! -S "$work/wayland-test" ]; then
  echo "SKIP: weston did not start here:"
  tail -5 "$work/weston.log"
  exit 77
fi
"${session[@]}" WAYLAND_DISPLAY=wayland-test XDG_SESSION_TYPE=wayland "$program" >"$work/program.log" 2>&1 &
PROGRAM_PID=$!
# until the window is drawn: both balls on the screen
shot=
for _ in $(seq 20); do
  sleep 1
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && "${session[@]}" WAYLAND_DISPLAY=wayland-test weston-screenshooter >/dev/null 2>&1)
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -1)
  [ -n "$shot" ] || continue
  red=$(count_colour "$shot" 1280x1024+0+0 "#FF0000")
  cyan=$(count_colour "$shot" 1280x1024+0+0 "#00FFFF")
  [ "$red" -gt 300 ] && [ "$cyan" -gt 300 ] && break
done
if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
  fail "the program ended on Wayland:"
  cat "$work/program.log"
elif [ -z "$shot" ]; then
  fail "no screenshot of the compositor"
else
  cp "$shot" "$out/wayland.png"
  echo "on the screen: $red red and $cyan cyan pixels"
  [ "$red" -gt 300 ] || fail "ball 1 (red) is not on the screen"
  [ "$cyan" -gt 300 ] || fail "ball 2 (cyan) is not on the screen"
fi
if grep -q 'no display could be opened' "$work/program.log"; then fail "the program found no display"; fi
# The session ends the program as at logout.
kill -TERM "$PROGRAM_PID" 2>/dev/null
for _ in $(seq 100); do
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end within 10 s of SIGTERM"
wait "$PROGRAM_PID"
status=$?
PROGRAM_PID=
# 143: ended by the SIGTERM (a program that handles it may end with 0)
[ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "the program ended with status $status"
kill "$WESTON_PID" 2>/dev/null
wait "$WESTON_PID" 2>/dev/null
WESTON_PID=

echo "== a Wayland session without a compositor, with X"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"
"${session[@]}" DISPLAY="$display" WAYLAND_DISPLAY=nobody-here XDG_SESSION_TYPE=wayland "$program" \
  >"$work/program.log" 2>&1 &
PROGRAM_PID=$!
if window=$(DISPLAY="$display" timeout 20 xdotool search --sync --name '^ELASTIC COLLISION$' | head -1) &&
  [ -n "$window" ]; then
  echo "the main window came up on X as $window"
else
  fail "the main window did not come up on X:"
  cat "$work/program.log"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
