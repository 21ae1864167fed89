#!/usr/bin/env bash
# Started where no graphical display exists, the program says so in one line
# on stderr, ends with status 1 and writes no file: neither under HOME nor in
# its settings folder. A platform named by the user that still needs a
# display changes nothing; a display-less one (offscreen) is left to Qt.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected='valutor: no graphical display found; start it from a desktop session'
failed=0

check() { # name, extra environment...
  local name=$1 status
  shift
  rm -rf "$work/home" && mkdir -p "$work/home"
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    XDG_RUNTIME_DIR="$work/home/run" LC_ALL=C.UTF-8 "$@" \
    timeout 20 "$program" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL $name: status $status, expected 1"; failed=1
  fi
  if [ "$(cat "$work/err")" != "$expected" ] || [ "$(wc -l <"$work/err")" -ne 1 ]; then
    echo "FAIL $name: stderr was:"; cat "$work/err"; failed=1
  fi
  if [ -s "$work/out" ]; then
    echo "FAIL $name: wrote to stdout"; failed=1
  fi
  if [ -n "$(find "$work/home" -mindepth 1 -print -quit)" ]; then
    echo "FAIL $name: files were created:"; find "$work/home" -mindepth 1; failed=1
  fi
  [ "$failed" -eq 0 ] && echo "ok   $name"
}

check "nothing set"
check "empty variables" DISPLAY= WAYLAND_DISPLAY=
check "xcb named" QT_QPA_PLATFORM=xcb
check "wayland named" QT_QPA_PLATFORM=wayland
check "fallback list of display platforms" "QT_QPA_PLATFORM=wayland;xcb"

exit "$failed"
