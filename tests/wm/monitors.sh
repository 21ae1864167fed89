#!/usr/bin/env bash
# The real program on two monitors, the second one away from the screen's
# origin, at twice the scale (QT_SCALE_FACTOR=2, for the program only),
# under a real window manager (run through under-wm.sh with
# VALUTOR_WM_MONITORS).
# Qt keeps each monitor's origin in device pixels and scales only what lies
# beyond it, so a place on the second monitor is no device place divided by
# the scale. Started with its stored place on the second monitor:
#  - the converter window's outer frame opens there;
#  - Change Rate opens with its outer frame centred on the converter
#    window's outer frame;
#  - the input message opens centred on the second monitor, the converter
#    window's screen;
#  - after File, Exit the stored place is the one it started from, in Qt's
#    coordinates.
# Figures are printed as they are measured, in device pixels.
set -uo pipefail
program=$1
# shellcheck source=helpers.sh
. "$(dirname "$0")/helpers.sh"
scale=2

# The second monitor as the X server has it: left top width height.
read -r mx my mw mh < <(xrandr --listmonitors |
  awk '$1 == "1:" { split($3, g, /[x+\/]/); print g[5], g[6], g[1], g[3] }')
[ -n "${mh:-}" ] || die "no second monitor: $(xrandr --listmonitors | tr '\n' ' ')"
say "second monitor: ${mw}x$mh at $mx,$my, scale $scale"

# The stored place: a little inside the second monitor, away from its
# centre, in Qt's coordinates (the monitor's origin, then Qt's pixels).
left=$((mx + 150))
top=$((my + 60))
printf '[Window]\r\nLeft=%d\r\nTop=%d\r\n' "$left" "$top" >"$settings"

QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
app=$!
box=$(window Information) || die "no start box"
settled "$box" >/dev/null
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
gone Information || die "the start box did not close"
main=$(window ' Valutor Currency Converter') || die "no converter window"

read -r fx fy fw fh <<<"$(settled "$main")"
ex=$((mx + (left - mx) * scale)) ey=$((my + (top - my) * scale))
say "converter window: frame $fx,$fy ${fw}x$fh, stored $left,$top, expected at $ex,$ey"
if [ $((fx - ex < 0 ? ex - fx : fx - ex)) -gt "$tolerance" ] ||
  [ $((fy - ey < 0 ? ey - fy : fy - ey)) -gt "$tolerance" ]; then
  bad "the converter window opened at $fx,$fy, not at its stored place ($ex,$ey)"
fi

if id=$(open_dialog "Change Rate" ctrl+r); then
  centred "Change Rate on the converter window" "$(settled "$id")" "$(frame "$main")"
  wmctrl -i -c "$id"
  gone "Change Rate" || bad "Change Rate did not close"
else
  bad "Ctrl+R opened no Change Rate"
fi

xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key a Return
if id=$(window Information); then
  centred "input message on the second monitor" "$(settled "$id")" "$mx $my $mw $mh"
  xdotool windowactivate --sync "$id" 2>/dev/null
  xdotool key Return
  gone Information || bad "the input message did not close"
else
  bad "no input message after a letter and Enter"
fi

stop
saved_left=$(place Left) saved_top=$(place Top)
say "stored place after File, Exit: $saved_left,$saved_top (started from $left,$top)"
if [ $((saved_left - left < 0 ? left - saved_left : saved_left - left)) -gt 1 ] ||
  [ $((saved_top - top < 0 ? top - saved_top : saved_top - top)) -gt 1 ]; then
  bad "the stored place moved from $left,$top to $saved_left,$saved_top"
fi

[ "$failures" -eq 0 ] || { say "$failures failures"; exit 1; }
say "all checks passed"
