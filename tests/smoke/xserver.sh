# Sourced by the real-program checks, after they define fail(): a work
# folder removed on exit (with the program and the X server, if still
# running), poll, and an X server of their own for DISPLAY. Sets work, app,
# xvfb, polled and timeout (20 s unless the caller set it).
timeout=${timeout:-20}
work=$(mktemp -d)
app=
xvfb=
cleanup() {
  [ -z "$app" ] || kill -KILL "$app" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command until it succeeds, for at most $timeout seconds, and keeps
# its output in $polled; on time-out fails with what the command last said.
# With needs_app set, the program ending meanwhile fails at once.
polled=
needs_app=
poll() {
  local what=$1 deadline=$((SECONDS + timeout)) status=0
  shift
  until polled=$("$@" 2>"$work/poll.err"); do
    if [ -n "$needs_app" ] && ! kill -0 "$app" 2>/dev/null; then
      wait "$app" || status=$?
      app=
      fail "$what: the program ended with status $status"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "$what ($(tr '\n' ' ' <"$work/poll.err"))"
    sleep 0.05
  done
}

# A display of our own (Xvfb picks a free number). Without -noreset the
# server resets whenever its last client leaves, and a program started in
# that moment cannot connect.
exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
xvfb_display() { grep . "$work/display" || { cat "$work/xvfb.log" >&2; false; }; }
poll "Xvfb gave no display" xvfb_display
export DISPLAY=:${polled%%$'\n'*}

# The id of the first visible window whose title matches $1.
first_window() { xdotool search --onlyvisible --name "$1" | awk 'NR == 1'; }
