# Sourced by the real-program checks under a window manager (run through
# under-wm.sh, which names it in VALUTOR_WM): a work folder with the
# settings file in it, removed on exit with the program if still running;
# waits for windows by title, frames as the user sees them, centring within
# a tolerance, keys to the converter window, and File, Exit. Every wait is
# bounded. Sets wm, timeout, tolerance, work, settings, app and failures;
# the checks set app to the program's process and main to its converter
# window.
wm=${VALUTOR_WM:-none}
timeout=20
tolerance=2
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/valutor.ini
app=
failures=0
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

say() { echo "[$wm] $*"; }
bad() {
  say "FAIL: $*"
  failures=$((failures + 1))
}
die() {
  say "FAIL: $*"
  if [ -s "$work/program.log" ]; then
    say "the program said:"
    sed 's/^/  /' "$work/program.log"
  fi
  exit 1
}

# The id of the visible window whose title is exactly $1, waiting for it.
window() {
  local id
  for _ in $(seq $((timeout * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}

# Waits until no visible window has the title $1.
gone() {
  for _ in $(seq $((timeout * 10))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits until a menu of the program pops up (a visible window of its own
# other than the converter window) and prints its id: keys meant for the
# menu must not reach the window before it is there.
popup() {
  local id
  for _ in $(seq $((timeout * 10))); do
    id=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$main" | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# "left top width height" of a window's outer frame: its client area as the
# X server has it, grown by the frame extents the window manager set.
frame() {
  local info extents
  info=$(xwininfo -id "$1") || return 1
  local x y w h
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  read -r l r t b <<<"${extents:-0 0 0 0}"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Waits until a window's frame stays the same for a moment (the window
# manager has placed and framed it) and prints it.
# shellcheck source=../support/settle.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/settle.sh"
settled() { settle frame "$1"; }

# Checks that frame $2 is centred on frame $3 within the tolerance.
centred() {
  local name=$1
  read -r x y w h <<<"$2"
  read -r ox oy ow oh <<<"$3"
  local dx=$(((2 * x + w) - (2 * ox + ow))) dy=$(((2 * y + h) - (2 * oy + oh)))
  # Half-pixel units: the centres differ by dx/2, dy/2.
  say "$name: frame $x,$y ${w}x$h, centre off by $((dx / 2)),$((dy / 2))"
  if [ $((dx < 0 ? -dx : dx)) -gt $((2 * tolerance)) ] || [ $((dy < 0 ? -dy : dy)) -gt $((2 * tolerance)) ]; then
    bad "$name is not centred within $tolerance px"
  fi
}

# Closes the program through its File menu and waits for it to end.
stop() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+f
  popup >/dev/null || die "Alt+F opened no File menu"
  xdotool key x
  for _ in $(seq $((timeout * 10))); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && die "File, Exit did not end the program"
  wait "$app"
  app=
}

place() { sed -n "s/^$1=//p" "$settings" | tr -d '\r'; }

# Opens a window of the program by keys ($2) to the converter window and
# prints its id once the window titled $1 is up.
open_dialog() { # title, keys
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key "$2"
  window "$1"
}
