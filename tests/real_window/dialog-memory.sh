#!/usr/bin/env bash
# Figures, not a test: the program's resident memory while its Save dialog is opened (Ctrl+S)
# and cancelled (Escape) again and again, as a user does it, under a window manager (openbox
# on a virtual display). Prints the count of dialogs and the resident memory in kB after it.
#
# usage: dialog-memory.sh PROGRAM [DIALOGS]   (default 1000)
set -uo pipefail

program=${1:?usage: dialog-memory.sh PROGRAM [DIALOGS]}
dialogs=${2:-1000}
work=$(mktemp -d)
mkdir -p "$work/home/Pictures"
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
HOME="$work/home" DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >/dev/null 2>&1 &
PROGRAM_PID=$!
main=$(timeout 20 xdotool search --sync --name '^ELASTIC COLLISION$' | head -1)
[ -n "$main" ] || { echo "the main window did not appear"; exit 1; }
sleep 2
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status"; }
echo "dialogs resident_kB"
echo "0 $(resident)"
for i in $(seq 1 "$dialogs"); do
  xdotool windowactivate --sync "$main" key ctrl+s
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save picture$' | head -1)
  [ -n "$dialog" ] || { echo "the Save dialog did not open ($i)"; exit 1; }
  xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null
  case $i in 10 | 50 | 100 | 200 | 500 | 1000 | 2000 | 5000) echo "$i $(resident)" ;; esac
done
