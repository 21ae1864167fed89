#!/usr/bin/env bash
# On a Wayland session with XWayland the program runs through X11, so that
# its window opens where it was left. Weston (headless, with XWayland) is the
# desktop; with a stored [Window] place the converter window must be an X
# window that asks for that place, and the compositor must show it there.
# weston frames the window without telling the border: five starts must
# leave the window where it was (no creep by the border's width at every
# start). The File menu's place is not checked here: headless weston has no
# seat, XWayland crashes on input faked through XTEST, and Qt takes no key
# sent to a window.
# Exits 77 (skipped) only when weston itself cannot start.
set -uo pipefail
program=$1
left=413 top=287 # the stored place of the window's outer frame
work=$(mktemp -d)
app= weston=
trap 'kill $app $weston 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "wayland: FAIL: $*" >&2; exit 1; }
skip() { echo "wayland: SKIP: $*" >&2; exit 77; }
for tool in weston Xwayland xdotool xprop weston-screenshooter convert; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# Weston wants a private runtime folder, also when run as root.
mkdir -m 700 "$work/run" "$work/config"
printf '[Window]\nTop=%d\nLeft=%d\n' "$top" "$left" >"$work/config/valutor.ini"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

socket=valutor-test-$$
weston --backend=headless-backend.so --use-pixman --xwayland --debug --socket="$socket" \
  --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
display=
for _ in $(seq 100); do
  kill -0 "$weston" 2>/dev/null || break
  display=$(grep -o 'listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$')
  [ -S "$work/run/$socket" ] && [ -n "$display" ] && break
  sleep 0.1
done
if ! kill -0 "$weston" 2>/dev/null || [ ! -S "$work/run/$socket" ] || [ -z "$display" ]; then
  tail -n 5 "$work/weston.log" >&2
  skip "weston could not start"
fi

# A Wayland session as a desktop sets it up: both displays, no platform named.
WAYLAND_DISPLAY=$socket DISPLAY=$display "$program" >"$work/app.log" 2>&1 &
app=$!
export DISPLAY=$display
xwindow() { timeout 20 bash -c "until xdotool search --onlyvisible --name '$1' 2>/dev/null | head -n1 | grep .; do sleep 0.2; done"; }

box=$(xwindow '^Information$') || fail "the start box is no X window: the program did not run through X11"
xdotool key --window "$box" Return 2>/dev/null
main=$(xwindow '^ Valutor Currency Converter$') || fail "the converter window is no X window"

hints=$(xprop -id "$main" WM_NORMAL_HINTS)
grep -q "user specified location: $left, $top" <<<"$hints" || fail "the window does not ask for $left,$top: $hints"

# The start box is gone before the compositor is asked where the window is.
timeout 20 bash -c "while xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; do sleep 0.2; done" \
  || fail "the start box did not close"

# Where the compositor shows it: the window's face (#F0F0F0) inside the frame
# that weston puts at the place. Only the neighbourhood of the place is
# looked at, so that nothing else on the desktop (a box weston has not yet
# taken off its screen) is taken for the window.
sleep 1
for _ in 1 2 3; do
  (cd "$work" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter >/dev/null 2>&1)
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] && break
  sleep 1
done
[ -n "${shot:-}" ] || fail "no screenshot of the compositor"
margin=64
area_x=$((left - margin)) area_y=$((top - margin))
face=$(convert "$shot" -crop "$((378 + 3 * margin))x$((212 + 3 * margin))+$area_x+$area_y" +repage \
  -fill black +opaque '#F0F0F0' -fill white -opaque '#F0F0F0' -format '%@' info:)
[[ $face =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no window face near its place in the screenshot ($face)"
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
x=$((BASH_REMATCH[3] + area_x)) y=$((BASH_REMATCH[4] + area_y))
echo "wayland: converter window asks for $left,$top; its client area is shown at $x,$y (${width}x$height)"
[ "$width" -eq 378 ] || fail "the window face is $width pixels wide, not 378"
# The client area lies inside the frame: right of and below its place by no
# more than a border and a title bar.
if [ "$x" -lt "$left" ] || [ "$x" -gt $((left + 16)) ] || [ "$y" -lt "$top" ] || [ "$y" -gt $((top + 48)) ]; then
  fail "the window is shown at $x,$y, not at its place $left,$top"
fi

# Four more starts (five in all), each ended as a desktop ends it: the
# stored place stays.
stored() { echo "$(sed -n 's/^Left=//p' "$XDG_CONFIG_HOME/valutor.ini" | tr -d '\r'),$(sed -n 's/^Top=//p' "$XDG_CONFIG_HOME/valutor.ini" | tr -d '\r')"; }
for run in 1 2 3 4 5; do
  kill -TERM "$app"
  wait "$app"
  app=
  echo "wayland: stored place after start $run: $(stored)"
  [ "$(stored)" = "$left,$top" ] || fail "the window crept from $left,$top to $(stored)"
  [ "$run" -eq 5 ] && break
  WAYLAND_DISPLAY=$socket "$program" >>"$work/app.log" 2>&1 &
  app=$!
  box=$(xwindow '^Information$') || fail "no start box at start $((run + 1))"
  xdotool key --window "$box" Return 2>/dev/null
  main=$(xwindow '^ Valutor Currency Converter$') || fail "no converter window at start $((run + 1))"
  timeout 20 bash -c "while xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; do sleep 0.2; done"
  sleep 0.5
done
echo "wayland: ok"
