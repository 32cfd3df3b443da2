#!/usr/bin/env bash
# The program started where no display can be opened, or where the platform that opens has no
# screen to show its window on: it must say so plainly, with the reason and how to start it,
# and end with status 1 (no abort, no core dump, no advice to reinstall).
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
# A runtime folder with no Wayland display in it.
runtime=$(mktemp -d)
# No language chosen at an earlier start: the settings of an empty folder.
config=$(mktemp -d)
trap 'rm -rf "$runtime" "$config"' EXIT

# what|a device whose presence leaves the case out|environment (besides none of DISPLAY, XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY, QT_QPA_PLATFORM, XDG_SESSION_TYPE)|arguments|reason given
cases=(
  "no display at all||||DISPLAY is not set"
  "an X display that nobody serves||DISPLAY=:$free_display||the X display \":$free_display\" did not accept a connection"
  "X named, with a display that nobody serves||QT_QPA_PLATFORM=xcb DISPLAY=:$free_display||the X display\
 \":$free_display\" did not accept a connection"
  "Wayland named, with a display that nobody serves||QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime\
 WAYLAND_DISPLAY=nobody-here||the Wayland display \"nobody-here\" did not accept a connection"
  "a platform that is not installed||QT_QPA_PLATFORM=no-such-platform||the platform \"no-such-platform\" named by\
 QT_QPA_PLATFORM could not be started"
  "a Wayland session without X, its display gone||XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-0||the Wayland\
 display \"wayland-0\" did not accept a connection, and DISPLAY is not set"
  "a Wayland session without X or a runtime folder||WAYLAND_DISPLAY=wayland-0||XDG_RUNTIME_DIR is not set, so no\
 Wayland display can be found, and DISPLAY is not set"
  "-platform as the first argument||DISPLAY=:$free_display|-platform no-such-platform|the platform \"no-such-platform\"\
 given with -platform could not be started"
  "--platform after another argument|||-reverse --platform gone-platform|the platform \"gone-platform\" given with\
 -platform could not be started"
  "a frame buffer that is not there|/dev/fb0|QT_QPA_PLATFORM=linuxfb||the platform \"linuxfb\" found no screen"
  "a DRM device that is not there (eglfs)|/dev/dri|QT_QPA_PLATFORM=eglfs||the platform \"eglfs\" named by\
 QT_QPA_PLATFORM could not be started"
  "a DRM device that is not there (minimalegl)|/dev/dri|QT_QPA_PLATFORM=minimalegl||the platform \"minimalegl\"\
 named by QT_QPA_PLATFORM could not be started"
  "a VNC server||QT_QPA_PLATFORM=vnc||the platform \"vnc\" shows no window on a screen of this computer"
  "a Vulkan display|/dev/dri|QT_QPA_PLATFORM=vkkhrdisplay||the platform \"vkkhrdisplay\" shows no window on a\
 screen of this computer"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r what device environment arguments reason <<<"$entry"
  if [ -n "$device" ] && [ -e "$device" ]; then
    echo "--- $what: left out, this computer has $device"
    continue
  fi
  read -ra settings <<<"$environment"
  read -ra words <<<"$arguments"
  stderr=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR LANGUAGE=en \
    XDG_CONFIG_HOME="$config" "${settings[@]}" "$program" "${words[@]}" 2>&1 >/dev/null </dev/null)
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
  stderr=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    -u LC_ALL LANGUAGE="$language" LANG=C.UTF-8 XDG_CONFIG_HOME="$config" "$program" 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "language $language: status $status, not 1"
  grep -qF "$message" <<<"$stderr" || fail "language $language, setting '$setting': not the message \"$message\""
  echo "--- language $language, setting '$setting': status $status"
  echo "$stderr"
done
# What Qt said on the way is passed on below the message, each line with its category.
stderr=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LANGUAGE=en \
  XDG_CONFIG_HOME="$config" DISPLAY=:$free_display "$program" 2>&1 >/dev/null </dev/null)
grep -qxF "Qt reported:" <<<"$stderr" || fail "an X display that nobody serves: Qt's lines are not passed on"
grep -qE "^  qt\.qpa\.xcb: could not connect to display :$free_display\$" <<<"$stderr" ||
  fail "an X display that nobody serves: Qt's line on the connection is not passed on with its category"

[ "$failures" -eq 0 ] || exit 1
echo "each start without a display ended with status 1 and a plain message, in the user's language"
