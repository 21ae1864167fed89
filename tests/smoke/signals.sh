#!/usr/bin/env bash
# The real program under Xvfb, ended by the signals that ask a program to
# end: SIGTERM (a service stop, a session's logout), SIGHUP (a closed
# terminal) and SIGINT (Ctrl+C) each close the converter window as File >
# Exit does: the shutdown save stores the window's place and the program ends
# with status 0. A SIGINT that the starter ignores stays ignored. A message
# box that waits for OK when the signal comes (the start box, the drive box
# at start-up or at the shutdown save) is answered and the program ends all
# the same; the time from the signal to the end is printed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "signals: $*" >&2
  if [ -s "${work:-}/program.log" ]; then
    echo "signals: the program said:" >&2
    sed 's/^/  /' "$work/program.log" >&2
  fi
  exit 1
}

for tool in Xvfb xdotool env; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

program=$1
. "$here/xserver.sh"
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
settings=$XDG_CONFIG_HOME/valutor.ini

gone() { ! kill -0 "$app" 2>/dev/null; }
running() { kill -0 "$app" 2>/dev/null; }

# Starts the program with SIGINT as $1 leaves it (default or ignore) and
# the settings file holding $2, and waits for the box captioned $3.
launch() {
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  [ -z "$2" ] || printf '%b' "$2" >"$settings"
  env "--$1-signal=INT" "$program" >>"$work/program.log" 2>&1 &
  app=$!
  poll "no $3 box" first_window "^$3\$"
}

# Starts the program with SIGINT as $1 leaves it (default or ignore),
# answers the start box and moves the converter window to 300,200.
start() {
  launch "$1" "" Information
  timeout 5 xdotool windowfocus --sync "$polled" || fail "the start box did not take the focus"
  xdotool key --clearmodifiers Return
  poll "no converter window" first_window '^ Valutor Currency Converter$'
  main=$polled
  xdotool windowmove --sync "$main" 300 200
}

# Sends $1 and checks the exit status and the stored place.
ends_cleanly() {
  kill "-$1" "$app"
  poll "SIG$1 did not end the program" gone
  local status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || fail "SIG$1 ended the program with status $status, not 0"
  [ -f "$settings" ] || fail "SIG$1: no shutdown save"
  grep -qx 'Left=300' "$settings" && grep -qx 'Top=200' "$settings" \
    || fail "SIG$1: the window's place was not stored: $(tr '\n' ' ' <"$settings")"
}

# Sends $1 while a box is up and waits for the program to end with status
# 0, printing how long that took.
ends_under_a_box() {
  local before after status=0
  before=$(date +%s%N)
  kill "-$1" "$app"
  poll "SIG$1 did not end the program while $2 was up" gone
  after=$(date +%s%N)
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || fail "SIG$1 under $2 ended the program with status $status, not 0"
  echo "signals: SIG$1 under $2: ended after $(((after - before) / 1000000)) ms"
}

passed=0

# The start box: answered, then the converter window closes as File > Exit
# does, so the shutdown save stores its place.
launch default "" Information
ends_under_a_box TERM "the start box"
grep -q '^Left=' "$settings" && grep -q '^Top=' "$settings" \
  || fail "SIGTERM under the start box: no shutdown save: $(tr '\n' ' ' <"$settings" 2>/dev/null)"
passed=$((passed + 1))

# The drive box of a start-up load that failed (a rate beyond the double
# range).
launch default '[Rate]\nLast=1e400\n' Error
ends_under_a_box HUP "the start-up drive box"
grep -q '^Left=' "$settings" || fail "SIGHUP under the start-up drive box: no shutdown save"
passed=$((passed + 1))

# The drive box of a shutdown save that failed (a folder in the settings
# file's place): SIGINT while it waits.
start default
rm -f "$settings"
mkdir "$settings"
timeout 5 xdotool windowfocus --sync "$main" || fail "the converter window did not take the focus"
xdotool key --clearmodifiers alt+f
menu() { xdotool search --onlyvisible --pid "$app" | grep -vx "$main" | grep .; }
poll "Alt+F opened no File menu" menu
xdotool key --clearmodifiers x
poll "File > Exit showed no drive box for a folder in the settings file's place" first_window '^Error$'
ends_under_a_box INT "the shutdown drive box"
passed=$((passed + 1))

for signal in TERM HUP INT; do
  start default
  ends_cleanly "$signal"
  passed=$((passed + 1))
done

start ignore
kill -INT "$app"
sleep 1
running || fail "an ignored SIGINT ended the program"
ends_cleanly TERM
passed=$((passed + 1))

echo "signals: $passed passed, 0 failed"
