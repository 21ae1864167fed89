# Sourced by the real-program checks: settle READER WINDOW waits until
# "READER WINDOW" prints the same frame in four looks in a row (a loaded
# window manager may take a few hundred milliseconds to follow a window that
# takes its size as it is shown) and prints it; after $timeout seconds it
# prints the last look.
settle() {
  local reader=$1 window=$2 last= now same=0
  for _ in $(seq $((timeout * 10))); do
    now=$("$reader" "$window")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 3 ] && { echo "$now"; return 0; }
    else
      same=0
    fi
    last=$now
    sleep 0.15
  done
  echo "$now"
}
