#!/usr/bin/env bash
# The real program under Xvfb, ended by the signals that ask a program to
# end: SIGTERM (a service stop, a session's logout), SIGHUP (a closed
# terminal) and SIGINT (Ctrl+C) each close the converter window as File >
# Exit does: the shutdown save stores the window's place and the program ends
# with status 0. A SIGINT that the starter ignores stays ignored.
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

# Starts the program with SIGINT as $1 leaves it (default or ignore),
# answers the start box and moves the converter window to 300,200.
start() {
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  env "--$1-signal=INT" "$program" >>"$work/program.log" 2>&1 &
  app=$!
  poll "no start box" first_window '^Information$'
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

passed=0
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
