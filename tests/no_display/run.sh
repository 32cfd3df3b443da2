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

# No language chosen at an earlier start: the settings of an empty folder.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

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
  stderr=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LANGUAGE=en \
    XDG_CONFIG_HOME="$config" "${settings[@]}" "$program" 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
  grep -qF "elastic-collision: no display could be opened: $reason." <<<"$stderr" ||
    fail "$what: no plain message that names the reason ($reason)"
  grep -qF "start it from the desktop's application menu" <<<"$stderr" || fail "$what: does not say how to start it"
  if grep -qi 'reinstall' <<<"$stderr"; then fail "$what: advises reinstalling"; fi
  echo "--- $what: status $status"
  echo "$stderr"
done

# The message in the user's language, and in the one chosen in the Language menu before.
# language|settings file's content|what the message says
languages=(
  "de||elastic-collision: Es ließ sich keine Anzeige öffnen: DISPLAY ist nicht gesetzt."
  "de|[General]\nlanguage=fr|aucun affichage n’a pu être ouvert"
  "ar||elastic-collision: تعذّر فتح أي شاشة: المتغير DISPLAY غير مضبوط."
)
for entry in "${languages[@]}"; do
  IFS='|' read -r language setting message <<<"$entry"
  rm -rf "$config/elasticcollision"
  if [ -n "$setting" ]; then
    mkdir -p "$config/elasticcollision"
    printf '%b\n' "$setting" >"$config/elasticcollision/elastic-collision.conf"
  fi
  stderr=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LC_ALL \
    LANGUAGE="$language" LANG=C.UTF-8 XDG_CONFIG_HOME="$config" "$program" 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "language $language: status $status, not 1"
  grep -qF "$message" <<<"$stderr" || fail "language $language, setting '$setting': not the message \"$message\""
  echo "--- language $language, setting '$setting': status $status"
  echo "$stderr"
done

[ "$failures" -eq 0 ] || exit 1
echo "each start without a display ended with status 1 and a plain message, in the user's language"
