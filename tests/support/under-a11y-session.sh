#!/usr/bin/env bash
# Runs a test program on an X server of its own inside a private D-Bus
# session with the desktop's accessibility bus running, as under a screen
# reader: Qt then sends its accessibility events.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
if [ -z "$launcher" ] || ! command -v dbus-run-session >/dev/null; then
  echo "under-a11y-session: at-spi2-core or dbus missing" >&2
  exit 1
fi
export VALUTOR_LAUNCHER=$launcher VALUTOR_HERE=$here
exec dbus-run-session -- bash -c '
  "$VALUTOR_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  trap "kill $bus 2>/dev/null" EXIT
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$VALUTOR_HERE/under-xvfb.sh" "$@"
' valutor-a11y "$@" 2> >(grep -v "Failed to set fd limit" >&2)
