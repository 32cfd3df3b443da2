#!/usr/bin/env bash
# check-window.sh PROGRAM WORK_DIR WM_CLASS: run on an X server (xvfb-run). Starts PROGRAM, waits
# until its window "ELASTIC COLLISION" shows with the window class WM_CLASS (the launcher entry's
# StartupWMClass, by which a desktop ties the window to the entry), closes the program and checks
# that it ended. Writes the program's process id to WORK_DIR/program.pid and its output to
# WORK_DIR/program.log.
set -euo pipefail

program=$1
work=$2
wm_class=$3

fail() {
  echo "FAIL: $*" >&2
  echo "--- program output:" >&2
  cat "$work/program.log" >&2 || true
  exit 1
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

"$program" >"$work/program.log" 2>&1 &
pid=$!
echo "$pid" >"$work/program.pid"
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ELASTIC COLLISION$' | head -n 1) || true
[ -n "$window" ] || fail "no window 'ELASTIC COLLISION' showed"
[ "$(xdotool getwindowpid "$window")" = "$pid" ] || fail "the window belongs to another process"
xdotool search --class "^$wm_class\$" | grep -qx "$window" || fail "the window's class is not '$wm_class'"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

# Without a window manager nothing turns a close request into a close event, so end the
# program as the session does at logout.
kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s of SIGTERM"
status=0
wait "$pid" || status=$?
# 143: ended by the SIGTERM (a program that handles it may end with 0).
[ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "window $window of process $pid showed; the program ended with status $status"
