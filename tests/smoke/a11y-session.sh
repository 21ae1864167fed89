# Sourced by the real-program checks that read the windows through the
# accessibility bus: checks what they need and, on the first pass, starts
# the script again inside a private D-Bus session. The caller defines fail()
# and python before sourcing, and passes its own path and arguments:
#   . "$here/a11y-session.sh" "$0" "$@"
for tool in Xvfb xdotool xclip dbus-run-session "$python"; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
"$python" -c 'import dbus' || fail "$python cannot import dbus (python3-dbus)"
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || fail "no accessibility bus (at-spi2-core)"

if [ -z "${VALUTOR_SMOKE_SESSION:-}" ]; then
  # The accessibility bus keeps its socket in the runtime folder (or in
  # ~/.cache without one): a folder of this run's own, so that checks run
  # side by side never reach, or remove, each other's bus.
  runtime=$(mktemp -d /tmp/valutor-a11y-runtime.XXXXXX)
  trap 'rm -rf "$runtime"' EXIT
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime VALUTOR_SMOKE_SESSION=1 dbus-run-session -- "$@"
  exit $?
fi
