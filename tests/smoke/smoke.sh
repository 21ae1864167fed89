#!/usr/bin/env bash
# The real program under a real X server: start it with a fresh settings
# folder, answer the start box, convert 100 pounds and read the result, leave
# through File, Exit, and check what the settings file holds.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# A display of our own (Xvfb picks a free number).
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME"

fail() { echo "smoke: $*" >&2; exit 1; }
window() { xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1; }
press() { xdotool windowfocus --sync "$1" 2>/dev/null || true; xdotool key --clearmodifiers "${@:2}"; sleep 0.3; }

"$program" &
app=$!

box=$(timeout 20 bash -c "$(declare -f window); window '^Information$'") || fail "no start box"
press "$box" Return

main=$(timeout 20 bash -c "$(declare -f window); window '^ Valutor Currency Converter$'") || fail "no converter window"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool type --delay 50 "100"
press "$main" Return
# A conversion that fails would show the input message.
sleep 0.5
if xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; then
  fail "100 did not convert"
fi
# Tab selects the whole result in the right field; copy it and read it back.
press "$main" Tab
press "$main" ctrl+c
result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
[ "$result" = "170.86" ] || fail "100 pounds gave '$result', not 170.86"

press "$main" alt+f
press "$main" x
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "File, Exit did not end the program"
wait $app || fail "the program ended with an error"

settings=$XDG_CONFIG_HOME/valutor.ini
[ -f "$settings" ] || fail "no settings file at $settings"
grep -q '^\[Window\]' "$settings" || fail "no Window section"
for key in Top Left Width Height; do
  grep -q "^$key=-\?[0-9]\+" "$settings" || fail "no $key in the settings file"
done
[ ! -e "$XDG_CONFIG_HOME/valutor" ] || fail "the application-data folder was created"
echo "smoke: 1 passed, 0 failed"
