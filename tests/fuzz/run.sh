#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one for
# a bounded time on a copy of its seed corpus. Exits non-zero when a target
# finds a crash, a hang or a sanitizer report.
#
#   tests/fuzz/run.sh [seconds-per-target]     (default 30)
#
# VALUTOR_FUZZ_BUILD_DIR names a clang build that is already configured with
# VALUTOR_FUZZ=ON (./build.sh test shares its sanitizer build this way).
set -euo pipefail

seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${VALUTOR_FUZZ_BUILD_DIR:-$root/build-fuzz}")
targets=(fuzz_inifile fuzz_amount fuzz_documentamount fuzz_csv fuzz_linereader fuzz_list)

if [ -z "${VALUTOR_FUZZ_BUILD_DIR:-}" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVALUTOR_CORE_ONLY=ON -DBUILD_TESTING=OFF -DVALUTOR_BENCH=OFF -DVALUTOR_FUZZ=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One target per core at a time: each is a single process.
fuzz() { # target
  local target=$1 corpus="$work/$1" log="$build/$1.log"
  mkdir -p "$corpus"
  cp "$here/corpus/$target/"* "$corpus/"
  if "$build/tests/fuzz/$target" "$corpus" \
      -dict="$here/${target#fuzz_}.dict" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "$target: ${runs:-?} executions, no crash"
  else
    tail -n 40 "$log"
    echo "$target: FAILED (log: $log, inputs: $artifacts)"
    return 1
  fi
}

status=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  echo "== $target: ${seconds}s"
  fuzz "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
