#!/usr/bin/env bash
# The real program under a real X server, driven as a user would:
#  1. first start with a fresh settings folder: answer the start box, convert
#     100 pounds and read the result, leave through File, Exit; the settings
#     file then holds the window's place;
#  2. store the rate 2.000000 in Change Rate: the program ends, and the file
#     holds the rate and today's date;
#  3. start again: one pound now converts to 2.00.
set -euo pipefail
program=$1
work=$(mktemp -d)
app=
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# A display of our own (Xvfb picks a free number).
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do grep -q . "$work/display" && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/valutor.ini

fail() { echo "smoke: $*" >&2; exit 1; }
window() { timeout 20 bash -c "until xdotool search --onlyvisible --name '$1' 2>/dev/null | head -n1 | grep .; do sleep 0.1; done"; }
press() { xdotool windowfocus --sync "$1" 2>/dev/null || true; xdotool key --clearmodifiers "${@:2}"; sleep 0.3; }
click() { # window, x, y within its client area
  local x y
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  sleep 0.3
}
ended() { for _ in $(seq 50); do kill -0 $app 2>/dev/null || { wait $app; return; }; sleep 0.1; done; fail "$1"; }
start() {
  "$program" &
  app=$!
  box=$(window '^Information$') || fail "no start box"
  press "$box" Return
  main=$(window '^ Valutor Currency Converter$') || fail "no converter window"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
}
# Types an amount into the focused left field, presses Enter and gives the
# right field's text (Tab selects it, Ctrl+C copies it).
convert() {
  xdotool type --delay 50 "$1"
  press "$main" Return
  if xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; then
    fail "$1 did not convert"
  fi
  press "$main" Tab
  press "$main" ctrl+c
  timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

start
[ "$(convert 100)" = "170.86" ] || fail "100 pounds did not give 170.86"
press "$main" alt+f
press "$main" x
ended "File, Exit did not end the program"
[ -f "$settings" ] || fail "no settings file at $settings"
grep -q '^\[Window\]' "$settings" || fail "no Window section"
for key in Top Left Width Height; do
  grep -q "^$key=-\?[0-9]\+" "$settings" || fail "no $key in the settings file"
done
[ ! -e "$XDG_CONFIG_HOME/valutor" ] || fail "the application-data folder was created"

start
press "$main" ctrl+r
rates=$(window '^Change Rate$') || fail "Ctrl+R opened no Change Rate dialog"
xdotool windowfocus --sync "$rates" 2>/dev/null || true
xdotool type --delay 50 "2000000"
click "$rates" 96 106 # the Save picture
warning=$(window '^Warning$') || fail "saving the rate showed no warning"
press "$warning" Return
ended "saving the rate did not end the program"
grep -q '^Last=2\.000000$' "$settings" || fail "the rate 2.000000 was not stored"
grep -q "^Date=$(date +%m/%d/%y)$" "$settings" || fail "today's date was not stored"

start
[ "$(convert 1)" = "2.00" ] || fail "the stored rate is not in force after a restart"
press "$main" alt+f
press "$main" x
ended "File, Exit did not end the program"
echo "smoke: 3 passed, 0 failed"
