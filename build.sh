#!/usr/bin/env bash
# Valutor set-up on Debian 12: installs the missing system packages, builds,
# and then starts the program (./build.sh run), runs every test
# (./build.sh test) or builds the Debian package (./build.sh package).
# Runs as root, or through sudo for the install step.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build_dir=${VALUTOR_BUILD_DIR:-build}
package_dir=build-package
jobs=$(nproc 2>/dev/null || echo 2)

# What the program needs to build and run.
run_packages=(
  g++ make cmake pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libgl-dev libjpeg-dev libxcb1-dev
  fonts-wine fonts-dejavu-core
)
# What the tests add: a display for the real-program check, sanitizers (with
# llvm's symbolizer, for readable reports and for the leak suppressions), the
# fuzzer, the desktop-file and metainfo validators, the benchmarks, a Wayland
# session with XWayland, a dark style, locales to try, a fresh Debian tree for
# the installed package, and four window managers to run the program under.
test_packages=(
  xvfb xauth xdotool xclip x11-utils imagemagick
  clang libclang-rt-14-dev llvm
  desktop-file-utils appstream
  python3 python3-dbus dbus-daemon at-spi2-core libbenchmark-dev
  weston xwayland qt6-wayland adwaita-qt6 locales
  debootstrap
  openbox xfwm4 icewm kwin-x11 wmctrl
)
# What building the Debian package adds (dpkg-buildpackage also wants the
# build-essential set).
package_packages=(
  build-essential dpkg-dev debhelper fakeroot lintian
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

# Builds valutor_*.deb from a scratch copy of the tree (debhelper writes into
# the tree and dpkg-buildpackage puts its results beside it) and checks it
# with lintian; the results land in $package_dir.
build_package() {
  local scratch
  scratch=$(mktemp -d)
  mkdir "$scratch/valutor"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf - | tar -xf - -C "$scratch/valutor"
  else
    tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$scratch/valutor"
  fi
  (cd "$scratch/valutor" && dpkg-buildpackage -b -us -uc -j"$jobs")
  rm -rf "$package_dir"
  mkdir -p "$package_dir"
  mv "$scratch"/*.deb "$scratch"/*.buildinfo "$scratch"/*.changes "$package_dir/"
  rm -rf "$scratch"
  echo "== lintian"
  lintian --fail-on error,warning --info "$package_dir"/valutor_*.deb
  ls "$package_dir"/valutor_*.deb
}

case "$mode" in
  run)
    install_missing "${run_packages[@]}"
    configure_and_build -DBUILD_TESTING=OFF -DVALUTOR_BENCH=OFF -DVALUTOR_WERROR=OFF
    exec "$build_dir/valutor"
    ;;
  test)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
    configure_and_build -DBUILD_TESTING=ON -DVALUTOR_BENCH=ON -DVALUTOR_WERROR=ON
    echo "== Tests"
    ctest --test-dir "$build_dir" --output-on-failure -j"$jobs"

    # One clang build serves both: the core and its tests under the
    # sanitizers, and the fuzz targets (whose core is the same sanitized,
    # coverage-instrumented library).
    echo "== Core under AddressSanitizer and UndefinedBehaviorSanitizer"
    CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVALUTOR_CORE_ONLY=ON -DVALUTOR_SANITIZE=ON -DVALUTOR_FUZZ=ON -DVALUTOR_BENCH=OFF \
      -DBUILD_TESTING=ON -DVALUTOR_WERROR=ON
    cmake --build build-sanitize -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
      ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

    if [ -x tests/fuzz/run.sh ]; then
      echo "== Fuzzing the settings reader and the amount reader"
      VALUTOR_FUZZ_BUILD_DIR=build-sanitize tests/fuzz/run.sh "${VALUTOR_FUZZ_SECONDS:-30}"
    fi

    echo "== The Debian package, installed into a fresh Debian tree"
    build_package
    tests/package/run.sh "$package_dir"/valutor_*.deb
    ;;
  package)
    install_missing "${package_packages[@]}"
    if ! dpkg-checkbuilddeps 2>/dev/null; then
      echo "Installing the build dependencies"
      sudo=()
      [ "$(id -u)" -eq 0 ] || sudo=(sudo)
      "${sudo[@]}" apt-get update -qq
      DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
    fi
    build_package
    ;;
  *)
    echo "usage: $0 [run|test|package]" >&2
    exit 2
    ;;
esac
