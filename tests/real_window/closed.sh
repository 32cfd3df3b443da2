#!/usr/bin/env bash
# Windows of the program destroyed by another X client (xdotool windowclose), under a window
# manager (openbox on a virtual display): the information window, the Save dialog and the
# momentum window each come back when chosen again and the program goes on; the main window
# gone, the program ends as after QUIT, with status 0, and without X errors in its output.
#
# usage: closed.sh PROGRAM
set -uo pipefail

program=${1:?usage: closed.sh PROGRAM}
for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
XVFB_PID= WM_PID= PROGRAM_PID=
cleanup() {
  for pid in $PROGRAM_PID $WM_PID $XVFB_PID; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

# A home of its own, so that the Save dialog finds its folders there.
mkdir -p "$work/home/Pictures" "$work/runtime"
chmod 700 "$work/runtime"
env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: "$program" \
  >"$work/program.log" 2>&1 &
PROGRAM_PID=$!
main=$(timeout 20 xdotool search --sync --name '^ELASTIC COLLISION$' | head -1)
if [ -z "$main" ]; then
  echo "FAIL: the main window did not appear"
  exit 1
fi
sleep 1

# open_window KEYS... NAME: gives the main window the keyboard, presses the keys and prints
# the visible window whose name matches NAME once it shows.
open_window() {
  local name=${*: -1}
  xdotool windowactivate --sync "$main"
  xdotool key --delay 300 "${@:1:$#-1}"
  timeout 10 xdotool search --sync --onlyvisible --name "$name" 2>/dev/null | head -1
}

# what|keys that open it (from the main window)|its name
side_windows=(
  "the information window|F10 Right Return|^INFORMATION"
  "the Save dialog|ctrl+s|^Save picture$"
  "the momentum window|F10 Right Right Up Return|^Momentum"
)
for entry in "${side_windows[@]}"; do
  IFS='|' read -r what keys name <<<"$entry"
  read -ra key_list <<<"$keys"
  window=$(open_window "${key_list[@]}" "$name")
  if [ -z "$window" ]; then
    fail "$what did not open"
    continue
  fi
  xdotool windowclose "$window"
  sleep 1
  kill -0 "$PROGRAM_PID" 2>/dev/null || { fail "the program ended when $what was destroyed"; break; }
  again=$(open_window "${key_list[@]}" "$name")
  [ -n "$again" ] || fail "$what did not come back after it was destroyed"
  echo "$what: destroyed as $window, shown again as ${again:-nothing}"
  [ -n "$again" ] && xdotool windowactivate --sync "$again" key Escape
  sleep 0.5
done

xdotool windowclose "$main"
for _ in $(seq 100); do
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$PROGRAM_PID" 2>/dev/null; then
  fail "the program still runs 10 seconds after its main window was destroyed"
  kill -9 "$PROGRAM_PID"
fi
wait "$PROGRAM_PID"
status=$?
PROGRAM_PID=
echo "main window destroyed: the program ended with status $status"
[ "$status" = 0 ] || fail "the program ended with status $status, not 0 as after QUIT"
if grep -q 'XCB error' "$work/program.log"; then
  fail "X errors in the program's output:"
  grep 'XCB error' "$work/program.log" | head -5
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
