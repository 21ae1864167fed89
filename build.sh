#!/usr/bin/env bash
# Valutor set-up on Debian 12: installs the missing system packages, builds,
# and then starts the program (./build.sh run) or runs every test
# (./build.sh test). Runs as root, or through sudo for the install step.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build_dir=${VALUTOR_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)

# What the program needs to build and run.
run_packages=(
  g++ make cmake pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6
  libgl-dev libjpeg-dev libbenchmark-dev
  fonts-wine fonts-dejavu-core
)
# What the tests add: a display for the real-program check, sanitizers,
# the fuzzer, the desktop-file and metainfo validators.
test_packages=(
  xvfb xauth xdotool xclip x11-utils imagemagick
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  python3 python3-dbus
  weston xwayland qt6-wayland adwaita-qt6 dbus-daemon at-spi2-core
)

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" -j"$jobs"
}

case "$mode" in
  run)
    install_missing "${run_packages[@]}"
    configure_and_build
    exec "$build_dir/valutor"
    ;;
  test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    configure_and_build
    echo "== Tests"
    ctest --test-dir "$build_dir" --output-on-failure -j"$jobs"

    echo "== Core under AddressSanitizer and UndefinedBehaviorSanitizer"
    VALUTOR_BUILD_DIR=build-asan
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVALUTOR_CORE_ONLY=ON -DVALUTOR_SANITIZE=ON -DVALUTOR_BENCH=OFF
    cmake --build build-asan -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j"$jobs"

    if [ -x tests/fuzz/run.sh ]; then
      echo "== Fuzzing the settings reader and the amount reader"
      tests/fuzz/run.sh "${VALUTOR_FUZZ_SECONDS:-30}"
    fi
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
