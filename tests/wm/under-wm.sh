#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1280x1024 unless monitors
# are laid out, below) managed by the named window manager: openbox, xfwm4,
# icewm, kwin, fluxbox or mutter. The command starts once the window manager
# has announced itself on the root window (_NET_SUPPORTING_WM_CHECK). Exits
# 77 when the window manager is not installed.
#
# VALUTOR_WM_MONITORS lays out monitors instead of the one screen, in device
# pixels, as WIDTHxHEIGHT+X+Y separated by spaces: the screen is made as
# large as they need, and each becomes a RandR monitor (xrandr --setmonitor;
# the first one takes the server's only output, the others have none). Qt
# takes each for a screen of its own, openbox and IceWM for a head (the
# server's Xinerama answers with the monitors); xfwm4, through GTK, counts
# only a monitor with an output and keeps windows on the first. Exits 77
# when xrandr is not installed.
set -uo pipefail
wm=$1
shift
case "$wm" in
  openbox) command=(openbox --sm-disable) ;;
  xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
  icewm) command=(icewm) ;;
  kwin) command=(kwin_x11 --replace) ;;
  fluxbox) command=(fluxbox) ;;
  mutter) command=(mutter --x11 --replace --sm-disable) ;;
  *) echo "under-wm: unknown window manager $wm" >&2; exit 2 ;;
esac
if ! command -v "${command[0]}" >/dev/null; then
  echo "under-wm: ${command[0]} is not installed" >&2
  exit 77
fi
monitors=${VALUTOR_WM_MONITORS:-}
size=1280x1024
if [ -n "$monitors" ]; then
  command -v xrandr >/dev/null || { echo "under-wm: xrandr is not installed" >&2; exit 77; }
  width=0 height=0
  for monitor in $monitors; do
    [[ $monitor =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] ||
      { echo "under-wm: $monitor is no monitor (WIDTHxHEIGHT+X+Y)" >&2; exit 2; }
    width=$((width > BASH_REMATCH[1] + BASH_REMATCH[3] ? width : BASH_REMATCH[1] + BASH_REMATCH[3]))
    height=$((height > BASH_REMATCH[2] + BASH_REMATCH[4] ? height : BASH_REMATCH[2] + BASH_REMATCH[4]))
  done
  size=${width}x$height
fi
work=$(mktemp -d)
xvfb=
manager=
cleanup() {
  [ -z "$manager" ] || kill "$manager" 2>/dev/null
  # What the session bus started for the window manager (KWin's services)
  # outlives the bus: every process that carries this run's mark goes.
  local environ
  for environ in /proc/[0-9]*/environ; do
    grep -qzx "VALUTOR_WM_WORK=$work" "$environ" 2>/dev/null || continue
    environ=${environ#/proc/}
    kill "${environ%/environ}" 2>/dev/null
  done
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

# First the X server; then, on it, a session bus of its own (KWin and mutter
# want one, and start services that need the display), the window manager
# and the command.
if [ -z "${VALUTOR_WM_WORK:-}" ]; then
  trap cleanup EXIT
  trap "exit 143" TERM INT
  exec 3<>"$work/display"
  # Without -noreset the server resets whenever its last client leaves, and
  # forgets the monitors that xrandr set up before the window manager came.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
  number=$(head -n1 "$work/display")
  [ -n "$number" ] || { echo "under-wm: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$number XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config VALUTOR_WM_WORK=$work
  if [ -n "$monitors" ]; then
    # The first monitor takes the place of the one the server made for its
    # output; the others show no output. Sizes in millimetres at 96 dpi.
    output=$(xrandr | awk '/ connected/ {print $1; exit}')
    count=0
    for monitor in $monitors; do
      [[ $monitor =~ ^([0-9]+)x([0-9]+)\+([0-9]+\+[0-9]+)$ ]]
      w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
      count=$((count + 1))
      xrandr --setmonitor "valutor-$count" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+${BASH_REMATCH[3]}" \
        "$([ "$count" -eq 1 ] && echo "$output" || echo none)" >/dev/null
    done
    listed=$(xrandr --listmonitors)
    if [ "$(grep -c ' valutor-' <<<"$listed")" -ne "$count" ] || [ "$(sed -n 's/^Monitors: //p' <<<"$listed")" -ne "$count" ]; then
      echo "under-wm: the X server did not take the monitors $monitors:" >&2
      sed 's/^/  /' <<<"$listed" >&2
      exit 1
    fi
  fi
  mkdir -p "$XDG_CONFIG_HOME"
  unset WAYLAND_DISPLAY
  dbus-run-session -- "$0" "$wm" "$@" 2>"$work/session.log"
  status=$?
  grep -v 'dbus-daemon\[' "$work/session.log" >&2
  exit "$status"
fi
rm -rf "$work"
work=$VALUTOR_WM_WORK
trap 'kill $manager 2>/dev/null; wait 2>/dev/null' EXIT
"${command[@]}" >"$work/wm.log" 2>&1 &
manager=$!
managing=
for _ in $(seq 300); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    managing=1
    break
  fi
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$managing" ]; then
  echo "under-wm: $wm did not start managing:" >&2
  sed 's/^/  /' "$work/wm.log" >&2
  exit 1
fi
export VALUTOR_WM=$wm
"$@"
