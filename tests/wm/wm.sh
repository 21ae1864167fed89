#!/usr/bin/env bash
# The real program under a real window manager (run through under-wm.sh,
# which names it in VALUTOR_WM), checked from outside as a user sees it:
#  - the start box's outer frame is centred on the screen, and from the
#    moment it can first be seen it stands nowhere else: nothing jumps;
#  - Change Rate, Change Link and About open with their outer frames centred
#    on the converter window's outer frame;
#  - every owned window skips the taskbar and the pager, and offers neither
#    resize nor maximise;
#  - the converter window offers no resize (Motif functions, equal minimum
#    and maximum size);
#  - a click on the converter window while Change Rate is up, then closing
#    Change Rate by the window manager's close command, leaves the shortcuts
#    working: Ctrl+R opens Change Rate again;
#  - the File menu opens right under the menu bar;
#  - the first box after the history window (a resizable border) is centred
#    on the screen to the pixel, by a dialog's border;
#  - three starts without moving open the window where it was.
# Figures are printed as they are measured; every wait is bounded.
set -uo pipefail
program=$1
shots=${VALUTOR_WM_SHOTS:-}
# shellcheck source=helpers.sh
. "$(dirname "$0")/helpers.sh"
# framewatch (tests/wm/framewatch.cpp): every place a frame is seen at.
watcher=${2:-}
watch=
trap '[ -z "$watch" ] || kill "$watch" 2>/dev/null; cleanup' EXIT

# What the window manager lets the user do with an owned window, and
# whether it keeps out of the taskbar.
owned() {
  local name=$1 id=$2 state actions
  state=$(xprop -id "$id" _NET_WM_STATE)
  [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* && $state == *_NET_WM_STATE_SKIP_PAGER* ]] ||
    bad "$name does not skip the taskbar and pager: $state"
  fixed "$name" "$id"
}

# No resize offered: Motif functions without resize or maximise, equal
# minimum and maximum sizes, and no such action allowed where the window
# manager lists them.
fixed() {
  local name=$1 id=$2 motif functions sizes actions
  motif=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ,)
  read -r _ functions _ <<<"$motif"
  [ -n "$functions" ] && [ $((functions & 0x13)) -eq 0 ] ||
    bad "$name: Motif functions $functions offer resize or maximise"
  sizes=$(xprop -id "$id" WM_NORMAL_HINTS)
  local min max
  min=$(sed -n 's/.*minimum size: *//p' <<<"$sizes")
  max=$(sed -n 's/.*maximum size: *//p' <<<"$sizes")
  [ -n "$min" ] && [ "$min" = "$max" ] || bad "$name: minimum size '$min', maximum size '$max'"
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  if [[ $actions == *ACTION* ]] &&
    [[ $actions == *_NET_WM_ACTION_RESIZE* || $actions == *_NET_WM_ACTION_MAXIMIZE* ]]; then
    bad "$name: the window manager allows $actions"
  fi
}

# Follows the frame of the window titled $1 from now on (watch_frame), and
# later checks that every place it was seen at is the last one within the
# tolerance (steady).
watch_frame() {
  watch=
  [ -n "$watcher" ] || return 0
  "$watcher" "$1" $((3 * timeout)) >"$work/frames" 2>&1 &
  watch=$!
  for _ in $(seq $((timeout * 10))); do
    grep -q '^ready' "$work/frames" && return 0
    kill -0 "$watch" 2>/dev/null || break
    sleep 0.1
  done
  die "the frame watch did not start: $(cat "$work/frames")"
}
steady() {
  local name=$1
  [ -n "$watch" ] || { say "$name: no frame watch"; return 0; }
  local places last count first took off
  places=$(awk '$1 == "seen" {print $3, $4, $5, $6}' "$work/frames")
  took=$(awk '$1 == "seen" {ms = $2} END {print ms + 0}' "$work/frames")
  count=$(grep -c . <<<"$places")
  first=$(head -n1 <<<"$places")
  last=$(tail -n1 <<<"$places")
  if [ -z "$places" ]; then
    bad "$name: the frame watch saw no frame"
    return
  fi
  say "$name: first seen at ${first// /,}, last ${last// /,} after $took ms ($count places)"
  # The place within the tolerance; the size within the tolerance on each
  # side, as a window manager may draw its border a pixel or two wider
  # while it frames the window (Fluxbox does), which moves nothing.
  off=$(awk -v tolerance="$tolerance" -v last="$last" '
    BEGIN { split(last, l, " ") }
    {
      for (i = 1; i <= 4; i++) {
        d = $i - l[i]
        room = i <= 2 ? tolerance : 2 * tolerance
        if (d > room || d < -room) { print $1 "," $2 " " $3 "x" $4; next }
      }
    }' <<<"$places")
  [ -z "$off" ] || bad "$name jumps: seen at $(tr '\n' ' ' <<<"$off")before ${last// /,}"
}

# Starts the program and answers the start box; sets $main.
start() {
  watch_frame Information
  "$program" >"$work/program.log" 2>&1 &
  app=$!
  local box
  box=$(window Information) || die "no start box"
  local boxframe
  boxframe=$(settled "$box")
  centred "start box on the screen" "$boxframe" "0 0 1280 1024"
  steady "start box"
  [ -n "$shots" ] && [ "$1" = first ] && import -window root "$shots/box.png" 2>/dev/null
  # The start box belongs to no window yet: it keeps its taskbar button.
  fixed "start box" "$box"
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key Return
  gone Information || die "the start box did not close"
  if [ -n "$watch" ]; then
    kill "$watch" 2>/dev/null
    wait "$watch" 2>/dev/null
    watch=
  fi
  main=$(window ' Valutor Currency Converter') || die "no converter window"
}


# The X or Y ($2) of the client area's corner in xwininfo's report $1.
corner() { awk -v axis="$2" '$0 ~ "Absolute upper-left " axis {print $NF}' <<<"$1"; }

# The File menu opens right under the menu bar, where the program's own idea
# of its window's place puts it: the popup's top is the client area's top
# plus the menu bar's height (the client area less the designed 196 px), and
# its left edge lines up with the File item, just inside the client area.
# A window manager that reports a wrong place (IceWM) would shift it.
file_menu() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+f
  local menu client shown dx dy bar
  if menu=$(popup); then
    client=$(xwininfo -id "$main")
    shown=$(xwininfo -id "$menu")
    dx=$(($(corner "$shown" X) - $(corner "$client" X)))
    dy=$(($(corner "$shown" Y) - $(corner "$client" Y)))
    bar=$(($(awk '/^ *Height:/ {print $NF}' <<<"$client") - 196))
    say "File menu: ${dx},${dy} from the client area's corner, under a ${bar}-px menu bar"
    [ "$dy" -eq "$bar" ] && [ "$dx" -ge 0 ] && [ "$dx" -lt 16 ] ||
      bad "the File menu opens at ${dx},${dy} from the client area's corner, not under the File item"
    xdotool key Escape
    sleep 0.2
    xdotool key Escape
    sleep 0.2
  else
    bad "Alt+F opened no File menu"
  fi
}

say "window manager: $(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}' | xargs -I{} xprop -id {} _NET_WM_NAME | sed 's/.*= //')"
# KWin and mutter composite, as they do on a desktop, where what shows of a
# window depends on the compositor: the checks start once it runs.
case $wm in
  kwin | mutter)
    [ -z "$watcher" ] || "$watcher" --compositor "$timeout" || die "$wm started no compositor"
    ;;
esac

# First start: the converter window's hints and the dialogs.
start first
mainframe=$(settled "$main")
say "converter window: frame ${mainframe// /,}"
fixed "converter window" "$main"
file_menu

for entry in "Change Rate:ctrl+r" "Change On-line Rates Link:ctrl+l" "About:alt+h a"; do
  title=${entry%%:*}
  keys=${entry#*:}
  if [[ $keys == "alt+h a" ]]; then
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key alt+h
    popup >/dev/null || bad "Alt+H opened no Help menu"
    xdotool key a
    id=$(window "$title")
  else
    id=$(open_dialog "$title" "$keys")
  fi
  [ -n "$id" ] || { bad "$title did not open"; continue; }
  centred "$title on the converter window" "$(settled "$id")" "$(frame "$main")"
  [ -n "$shots" ] && [ "$title" = "Change Rate" ] && import -window root "$shots/dialog.png" 2>/dev/null
  owned "$title" "$id"
  wmctrl -i -c "$id"
  gone "$title" || bad "$title did not close"
done

# The input message: centred on the screen, and owned by the converter window.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key a Return
if id=$(window Information); then
  centred "input message on the screen" "$(settled "$id")" "0 0 1280 1024"
  owned "input message" "$id"
  xdotool windowactivate --sync "$id" 2>/dev/null
  xdotool key Return
  gone Information || bad "the input message did not close"
else
  bad "no input message after a letter and Enter"
fi

# The first box after the history window, which has a resizable border
# (a wider bottom edge under some window managers): centred by a dialog's
# border, not by the history window's, to the pixel.
if id=$(open_dialog "Conversion History" ctrl+h); then
  wmctrl -i -c "$id"
  gone "Conversion History" || bad "the history window did not close"
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key a Return
  if id=$(window Information); then
    tolerance=1 centred "input message after the history window" "$(settled "$id")" "0 0 1280 1024"
    xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool key Return
    gone Information || bad "the input message did not close"
  else
    bad "no input message after the history window"
  fi
else
  bad "Ctrl+H opened no history window"
fi

# A click on the converter window while Change Rate is up, then the window
# manager's close command: the shortcuts must still work.
id=$(open_dialog "Change Rate" ctrl+r) || die "Change Rate did not open"
read -r mx my mw mh <<<"$(frame "$main")"
xdotool mousemove $((mx + mw - 20)) $((my + mh - 8)) click 1
sleep 0.5
wmctrl -i -c "$id"
gone "Change Rate" || die "Change Rate did not close"
sleep 0.5
xdotool key ctrl+r
if id=$(window "Change Rate"); then
  say "Ctrl+R opens Change Rate after click and close box"
  wmctrl -i -c "$id"
  gone "Change Rate"
else
  bad "Ctrl+R did nothing after a click and the close box"
fi

stop

# Two more starts without moving (three in all): the place stays.
first="$(place Left),$(place Top)"
say "saved place after the first start: $first ($(place Width)x$(place Height))"
for run in 2 3; do
  start again
  stop
  now="$(place Left),$(place Top)"
  say "saved place after start $run: $now"
  [ "$now" = "$first" ] || bad "the window crept from $first to $now"
done

[ "$failures" -eq 0 ] || { say "$failures failures"; exit 1; }
say "all checks passed"
