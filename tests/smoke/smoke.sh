#!/usr/bin/env bash
# The real program under a real X server, driven as a user would:
#  1. first start with a fresh settings folder: answer the start box, convert
#     100 pounds and read the result, leave through File, Exit; the settings
#     file then holds the window's place;
#  2. store the rate 2.000000 in Change Rate: the program ends, and the file
#     holds the rate and today's date;
#  3. start again: one pound now converts to 2.00.
# With no window manager, nobody but the program gives the keyboard back: it
# must be on the window a box was shown over once the box is gone (after the
# start box, the input message and Change Rate's "no value entered" box).
#
# Keys go to the focused window with xdotool; nothing waits a fixed time.
# Every step waits, up to $timeout seconds, for what it brings about: a
# window, the clipboard, the typed text, the end of the program, the settings
# file. Save is a picture button that never takes the focus, so it is pressed
# through the accessibility bus (a11y.py); that needs a session bus of our
# own, which this script starts around itself.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

fail() {
  echo "smoke: $*" >&2
  if [ -n "${xvfb:-}" ] && ! kill -0 "$xvfb" 2>/dev/null; then
    echo "smoke: Xvfb is gone:" >&2
    sed 's/^/  /' "$work/xvfb.log" >&2
  fi
  if [ -s "${work:-}/program.log" ]; then
    echo "smoke: the program said:" >&2
    sed 's/^/  /' "$work/program.log" >&2
  fi
  exit 1
}

. "$here/a11y-session.sh" "$0" "$@"

program=$1
. "$here/xserver.sh"
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/valutor.ini
"$python" "$here/a11y.py" ready || fail "the accessibility bus did not start"

# The id of the visible window whose name matches $1, in $polled.
window() { needs_app=1 poll "$2" first_window "$1"; }
focus() { timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 did not take the focus"; }
press() { focus "$1"; xdotool key --clearmodifiers "${@:2}"; }
a11y() { "$python" "$here/a11y.py" "$1" "$app" "${@:2}"; }
gone() { ! kill -0 "$app" 2>/dev/null; }
ended() {
  poll "$1" gone
  local status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
# Whether window $1 has the keyboard.
keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Answers the box named $1 with Enter; the keyboard must then be back on
# window $2 by itself.
answer_box() {
  window "^$1\$" "no $1 box"
  press "$polled" Return
  poll "the keyboard did not come back to window $2 after the $1 box" keyboard "$2"
}
start() {
  "$program" >>"$work/program.log" 2>&1 &
  app=$!
  window '^Information$' "no start box"
  press "$polled" Return
  window '^ Valutor Currency Converter$' "no converter window"
  main=$polled
  poll "the converter window did not get the keyboard after the start box" keyboard "$main"
}
# The clipboard's text, or "input message" when that box came up instead.
result() {
  if xdotool search --onlyvisible --name '^Information$' >/dev/null; then
    echo "input message"
    return
  fi
  local text
  text=$(xclip -o -selection clipboard)
  [ -n "$text" ] || { echo "the clipboard is empty" >&2; return 1; }
  echo "$text"
}
# Types an amount into the focused left field, presses Enter and leaves the
# right field's text in $converted (Tab selects it, Ctrl+C copies it).
converted=
convert() {
  xdotool type --delay 50 "$1"
  press "$main" Return Tab ctrl+c
  needs_app=1 poll "no result of $1 on the clipboard" result
  [ "$polled" != "input message" ] || fail "$1 did not convert"
  converted=$polled
}
settings_file() { poll "no settings file at $settings" test -f "$settings"; }

start
convert 100
[ "$converted" = "170.86" ] || fail "100 pounds gave $converted, not 170.86"
press "$main" alt+f x
ended "File, Exit did not end the program"
settings_file
grep -q '^\[Window\]' "$settings" || fail "no Window section"
for key in Top Left Width Height; do
  grep -q "^$key=-\?[0-9]\+" "$settings" || fail "no $key in the settings file"
done
[ ! -e "$XDG_CONFIG_HOME/valutor" ] || fail "the application-data folder was created"

start
xdotool type --delay 50 "a"
xdotool key Return
answer_box Information "$main"
press "$main" ctrl+r
window '^Change Rate$' "Ctrl+R opened no Change Rate dialog"
rates=$polled
a11y press "Change Rate" "Save rate" || fail "Save could not be pressed"
answer_box Information "$rates"
focus "$rates"
xdotool type --delay 50 "2000000"
a11y text "Change Rate" "Type the new rate here" "2.000000" || fail "the typed rate did not reach the field"
saved_from=$(date +%m/%d/%y)
a11y press "Change Rate" "Save rate" || fail "Save could not be pressed"
window '^Warning$' "saving the rate showed no warning"
press "$polled" Return
ended "saving the rate did not end the program"
settings_file
grep -q '^Last=2\.000000$' "$settings" || fail "the rate 2.000000 was not stored"
# The day of the save: the one it began on, or the next after midnight.
grep -Eq "^Date=($saved_from|$(date +%m/%d/%y))$" "$settings" || fail "today's date was not stored"

start
convert 1
[ "$converted" = "2.00" ] || fail "one pound gave $converted, not 2.00: the stored rate is not in force after a restart"
press "$main" alt+f x
ended "File, Exit did not end the program"
echo "smoke: 3 passed, 0 failed"
