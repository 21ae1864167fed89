#!/usr/bin/env bash
# On a Wayland session with XWayland the program runs through X11, so that
# its windows open where they belong. Weston (with XWayland) is the desktop,
# run on its X11 backend inside an Xvfb of its own: that gives it a real seat
# (keyboard and pointer), and keys typed into weston's window on the Xvfb
# reach the program as a user's would. Checked, from the XWayland display's
# window tree and from screenshots of the Xvfb:
#  - with a stored [Window] place the converter window is an X window that
#    asks for that place, and weston shows it there;
#  - the start box (a message box) is centred on the screen by its frame;
#  - Alt+F opens the File menu right under the menu bar, and weston shows it
#    there;
#  - Ctrl+R opens Change Rate centred on the converter window by the frames
#    weston draws, and weston shows it there, at the first showing and again
#    at the second (after Cancel);
#  - the input message is centred on the screen at both of two showings;
#  - weston frames the window without telling the border: five starts must
#    leave the window where it was (no creep by the border's width at every
#    start).
# Every wait polls, up to $timeout seconds, for what it waits on.
# Exits 77 (skipped) only when a tool is missing or weston cannot start.
set -uo pipefail
program=$1
left=413 top=287 # the stored place of the window's outer frame
width=1280 height=1024
timeout=30
tolerance=2
work=$(mktemp -d)
app= weston= xvfb=
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null
  [ -z "$weston" ] || kill "$weston" 2>/dev/null
  [ -z "$weston" ] || wait "$weston" 2>/dev/null
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "wayland: FAIL: $*" >&2
  if [ -s "$work/app.log" ]; then
    echo "wayland: the program said:" >&2
    sed 's/^/  /' "$work/app.log" >&2
  fi
  if [ -n "$weston" ] && ! kill -0 "$weston" 2>/dev/null; then
    echo "wayland: weston is gone:" >&2
    tail -n 20 "$work/weston.log" | sed 's/^/  /' >&2
  fi
  exit 1
}
skip() { echo "wayland: SKIP: $*" >&2; exit 77; }
say() { echo "wayland: $*"; }
for tool in weston Xwayland Xvfb xdotool xprop xwininfo import convert compare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# Runs "$@" until it succeeds, for up to $timeout seconds; fails with $1.
poll() {
  local what=$1
  shift
  for _ in $(seq $((timeout * 10))); do
    "$@" && return 0
    [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null && fail "$what (the program has ended)"
    sleep 0.1
  done
  fail "$what"
}

# Weston wants a private runtime folder, also when run as root.
mkdir -m 700 "$work/run" "$work/config"
printf '[Window]\nTop=%d\nLeft=%d\n' "$top" "$left" >"$work/config/valutor.ini"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The X server weston runs on, a little larger than weston's output: weston
# follows the pointer only once it has come into its window.
exec 3<>"$work/xvfb.display"
Xvfb -displayfd 3 -screen 0 "$((width + 64))x$((height + 64))x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q . "$work/xvfb.display" && break; sleep 0.1; done
outer=:$(head -n1 "$work/xvfb.display")
[ "$outer" != ":" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# Weston 10 names the CPU renderer --use-pixman, later ones --renderer.
renderer=--use-pixman
weston --help 2>&1 | grep -q -- '--renderer' && renderer=--renderer=pixman
socket=valutor-test-$$
DISPLAY=$outer weston --backend=x11-backend.so "$renderer" --xwayland --socket="$socket" \
  --width="$width" --height="$height" --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
display=
for _ in $(seq $((timeout * 10))); do
  kill -0 "$weston" 2>/dev/null || break
  display=$(grep -o 'listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$')
  [ -S "$work/run/$socket" ] && [ -n "$display" ] && break
  sleep 0.1
done
if ! kill -0 "$weston" 2>/dev/null || [ ! -S "$work/run/$socket" ] || [ -z "$display" ]; then
  tail -n 5 "$work/weston.log" >&2
  skip "weston could not start"
fi
output_window() { DISPLAY=$outer xwininfo -root -children 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}' | grep .; }
poll "weston's window did not appear on the Xvfb" output_window >/dev/null
screen=$(output_window)

# "left top width height" of an X window on the XWayland display, in root
# coordinates.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {if (w) print x, y, w, h}'
}
# The window weston frames a window in (its parent among the root's children).
frame_of() { xwininfo -tree -id "$1" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
# Waits until a window's frame (weston's frame window) stays the same and
# prints it.
# shellcheck source=../support/settle.sh
. "$(dirname "$0")/../support/settle.sh"
weston_frame() { geometry "$(frame_of "$1")"; }
settled() { settle weston_frame "$1"; }
screenshot() { DISPLAY=$outer import -window "$screen" "$work/screen.png" 2>/dev/null; }
# Whether weston shows window $1 where the XWayland display has it: its
# content, as XWayland holds it, is what the screen shows there (but for a
# blinking text cursor).
shown_as_placed() {
  local x y w h differ
  read -r x y w h <<<"$(geometry "$1")"
  [ -n "$w" ] && import -window "$1" "$work/content.png" 2>/dev/null && screenshot || return 1
  convert "$work/screen.png" -crop "${w}x$h+$x+$y" +repage "$work/shown.png" || return 1
  differ=$(compare -metric AE "$work/content.png" "$work/shown.png" null: 2>&1)
  [[ $differ =~ ^[0-9]+$ ]] && [ "$differ" -le 100 ]
}
# Whether frame $2 is centred on frame $3 within the tolerance; prints the
# offset as $1.
centred() {
  local x y w h ox oy ow oh dx dy
  read -r x y w h <<<"$2"
  read -r ox oy ow oh <<<"$3"
  # Half-pixel units: the centres differ by dx/2, dy/2.
  dx=$(((2 * x + w) - (2 * ox + ow))) dy=$(((2 * y + h) - (2 * oy + oh)))
  say "$1: frame $x,$y ${w}x$h, its centre off by $((dx / 2)),$((dy / 2))"
  [ $((dx < 0 ? -dx : dx)) -le $((2 * tolerance)) ] && [ $((dy < 0 ? -dy : dy)) -le $((2 * tolerance)) ]
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .; }
hidden() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# A window of the program's other than the converter window (a menu).
popup() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$main" | head -n1 | grep .; }
# Keys typed on the Xvfb's keyboard go to weston's window, and weston hands
# them to the window it has given the keyboard: the one it mapped last. The
# pointer stays in a corner of weston's window, over no window.
press() { DISPLAY=$outer xdotool key --clearmodifiers "$@"; }
corner() { DISPLAY=$outer xdotool mousemove $((width - 2)) $((height - 2)); }
# weston 14 takes a click only where the pointer has moved over the window
# first: the pointer arrives, moves a pixel and back, then clicks.
click() {
  DISPLAY=$outer xdotool mousemove "$1" "$2" sleep 0.2 mousemove_relative 1 1 sleep 0.2 \
    mousemove_relative -- -1 -1 sleep 0.2 click 1 && corner
}
DISPLAY=$outer xdotool mousemove $((width + 32)) $((height + 32)) 2>/dev/null
corner
DISPLAY=$outer xdotool windowfocus "$screen" 2>/dev/null

# Starts the program as a desktop starts it (both displays, no platform
# named), answers the start box and sets $main.
start() {
  WAYLAND_DISPLAY=$socket DISPLAY=$display "$program" >>"$work/app.log" 2>&1 &
  app=$!
  export DISPLAY=$display
  poll "the start box is no X window: the program did not run through X11" visible '^Information$' >/dev/null
  box=$(visible '^Information$')
  if [ "$1" = first ]; then
    centred "the start box on the screen" "$(settled "$box")" "0 0 $width $height" ||
      fail "the start box is not centred on the screen within $tolerance px"
  fi
  press Return
  poll "the start box did not close" hidden '^Information$'
  poll "the converter window is no X window" visible '^ Valutor Currency Converter$' >/dev/null
  main=$(visible '^ Valutor Currency Converter$')
}

start first
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
grep -q "user specified location: $left, $top" <<<"$hints" || fail "the window does not ask for $left,$top: $hints"
mainframe=$(settled "$main")
read -r mx my mw mh <<<"$(geometry "$main")"
read -r fx fy _ _ <<<"$mainframe"
say "converter window: weston's frame window ${mainframe// /,}, whose invisible margin is $((left - fx)) px"

# Where the compositor shows it: the client area (378 px wide) inside the
# frame that weston puts at the place, right of and below the place by no
# more than a border and a title bar; and the screen shows the window's
# content there.
say "converter window asks for $left,$top; its client area is at $mx,$my (${mw}x$mh)"
[ "$mw" -eq 378 ] || fail "the window's client area is $mw pixels wide, not 378"
if [ "$mx" -lt "$left" ] || [ "$mx" -gt $((left + 16)) ] || [ "$my" -lt "$top" ] || [ "$my" -gt $((top + 48)) ]; then
  fail "the window is shown at $mx,$my, not at its place $left,$top"
fi
poll "weston does not show the converter window where the XWayland display has it" shown_as_placed "$main"

# The File menu opens right under the menu bar: its top is the client area's
# top plus the menu bar's height (the client area less the designed 196 px),
# and its left edge lines up with the File item, just inside the client area.
# A program that takes a wrong place of its window (the frame's, or none)
# opens it elsewhere.
press alt+f
poll "Alt+F opened no File menu" popup >/dev/null
menu=$(popup)
read -r ux uy _ _ <<<"$(geometry "$menu")"
bar=$((mh - 196))
say "File menu: top at $uy, the menu bar's bottom at $((my + bar)) (${bar}-px bar); left at $ux, the client area's at $mx"
dy=$((uy - my - bar)) dx=$((ux - mx))
[ "${dy#-}" -le "$tolerance" ] && [ "$dx" -ge 0 ] && [ "$dx" -lt 16 ] ||
  fail "the File menu opens at $((ux - mx)),$((uy - my)) from the client area's corner, not under the File item"
poll "weston does not show the File menu where the XWayland display has it" shown_as_placed "$menu"
press Escape
poll "Escape did not close the File menu" bash -c "! xdotool search --onlyvisible --pid $app 2>/dev/null | grep -vxq $main"

# weston gives the keyboard to no window when one of the program's closes; a
# click on the converter window's title bar gives it back, as a user would.
to_converter() {
  local x y
  read -r x y _ _ <<<"$(geometry "$main")"
  click $((x + 20)) $((y - 12))
  poll "a click on its title bar did not give the converter window the keyboard" \
    bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $main ]"
}

# Change Rate is centred on the converter window's frame as weston draws it:
# weston's frame window less an invisible margin that is the same all round,
# so the centres of the frame windows are those of the visible frames. Qt
# makes a dialog's native window anew at every showing: the second showing
# (after Cancel) is where the first was.
for showing in first second; do
  press ctrl+r
  poll "Ctrl+R opened no Change Rate ($showing showing)" visible '^Change Rate$' >/dev/null
  dialog=$(visible '^Change Rate$')
  centred "Change Rate on the converter window, $showing showing" "$(settled "$dialog")" "$(settled "$main")" ||
    fail "Change Rate ($showing showing) is not centred on the converter window within $tolerance px"
  poll "weston does not show Change Rate where the XWayland display has it ($showing showing)" \
    shown_as_placed "$dialog"
  # Cancel (the picture button at 157,90, 32 px square) closes it.
  read -r dx dy _ _ <<<"$(geometry "$dialog")"
  click $((dx + 173)) $((dy + 106))
  poll "a click on Cancel did not close Change Rate ($showing showing)" hidden '^Change Rate$'
  to_converter
done

# The input message (a letter in the pound field, then Enter) is a new box at
# every showing, centred on the screen each time.
for showing in first second; do
  press a Return
  poll "a letter and Enter showed no input message ($showing showing)" visible '^Information$' >/dev/null
  box=$(visible '^Information$')
  centred "the input message on the screen, $showing showing" "$(settled "$box")" "0 0 $width $height" ||
    fail "the input message ($showing showing) is not centred on the screen within $tolerance px"
  press Return
  poll "Enter did not close the input message ($showing showing)" hidden '^Information$'
  to_converter
done

# Four more starts (five in all), each ended as a desktop ends it: the
# stored place stays.
stored() { echo "$(sed -n 's/^Left=//p' "$XDG_CONFIG_HOME/valutor.ini" | tr -d '\r'),$(sed -n 's/^Top=//p' "$XDG_CONFIG_HOME/valutor.ini" | tr -d '\r')"; }
for run in 1 2 3 4 5; do
  kill -TERM "$app"
  wait "$app"
  app=
  say "stored place after start $run: $(stored)"
  [ "$(stored)" = "$left,$top" ] || fail "the window crept from $left,$top to $(stored)"
  [ "$run" -eq 5 ] && break
  start again
  settled "$main" >/dev/null
done
say "ok"
