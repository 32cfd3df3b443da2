#!/usr/bin/env bash
# The program started where no display can be opened: it must say so plainly, with how to start
# it, and end with status 1 (no abort, no core dump, no advice to reinstall).
#
# usage: run.sh PROGRAM
set -uo pipefail

program=${1:?usage: run.sh PROGRAM}
ulimit -c 0
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# An X display number that no server holds here.
free_display=199
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# what|environment (besides none of DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, XDG_SESSION_TYPE)|reason given
cases=(
  "no display at all||DISPLAY is not set"
  "an X display that nobody serves|DISPLAY=:$free_display|the X display \":$free_display\" did not accept a connection"
  "a platform that is not installed|QT_QPA_PLATFORM=no-such-platform|the platform \"no-such-platform\" named by\
 QT_QPA_PLATFORM could not be started"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r what environment reason <<<"$entry"
  read -ra settings <<<"$environment"
  stderr=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
    "$program" 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
  grep -qF "elastic-collision: no display could be opened: $reason." <<<"$stderr" ||
    fail "$what: no plain message that names the reason ($reason)"
  grep -qF "start it from the desktop's application menu" <<<"$stderr" || fail "$what: does not say how to start it"
  if grep -qi 'reinstall' <<<"$stderr"; then fail "$what: advises reinstalling"; fi
  echo "--- $what: status $status"
  echo "$stderr"
done
[ "$failures" -eq 0 ] || exit 1
echo "each start without a display ended with status 1 and a plain message"
