#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb, 1280x1024), for what
# only a real platform provides: window-manager properties, accessibility.
set -uo pipefail
work=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
number=$(head -n1 "$work/display")
[ -n "$number" ] || { echo "under-xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset WAYLAND_DISPLAY
"$@"
