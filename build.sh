#!/usr/bin/env bash
# Valutor set-up on Debian 12 or 13: installs the missing system packages,
# builds, and then
#   ./build.sh run            starts the program;
#   ./build.sh test           runs every test;
#   ./build.sh package        builds the Debian package (with its tests);
#   ./build.sh package-test   builds it with its tests and starts it installed
#                             on a fresh tree of this release;
#   ./build.sh release SUITE  does package-test inside a fresh tree of another
#                             release (tests/release/run.sh);
#   ./build.sh install MODE   only installs the packages MODE needs;
#   ./build.sh windows        cross-builds Valutor for 64-bit Windows from
#                             Debian's packages and source packages into
#                             build-windows/, and runs its tests under Wine.
# Runs as root, or through sudo for the install step.
set -Eeuo pipefail
# Every early exit says why: a failing command is named with its line (by the
# script's own shell only: a subshell's failure is named by the command that
# ran it).
trap 'status=$?; [ "$BASHPID" != "$$" ] || echo "build.sh: line $LINENO: \"$BASH_COMMAND\" failed with status $status" >&2' ERR
cd "$(dirname "$0")"

mode=${1:-run}
build_dir=${VALUTOR_BUILD_DIR:-build}
package_dir=build-package
jobs=$(nproc 2>/dev/null || echo 2)

# Package lists: one name a line or several, as the release calls them, with
# no version in the name. A name ending in "?" is installed where the
# release's archive has it and left out where it does not.
#
# What the program needs to build and run. Since qt6-svg 6.7.2-5 (Debian 13)
# the SVG icon and image plugins, which draw the window icon and the menu
# pictures, ship in qt6-svg-plugins; before, libqt6svg6 held them. Debian
# 13's libxlsxwriter names the system's minizip in its pkg-config file
# without depending on its -dev package.
run_packages=(
  g++ make cmake pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  qt6-svg-plugins?
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgl-dev libjpeg-dev libgmp-dev libxcb1-dev
  libxlsxwriter-dev libminizip-dev zlib1g-dev
  fonts-wine fonts-dejavu-core
)
# What the tests add: a display for the real-program check (and xrandr, to
# lay out two monitors on it), sanitizers (with
# llvm's symbolizer, for readable reports and for the leak suppressions), the
# fuzzer, the desktop-file and metainfo validators, the benchmarks, a Wayland
# session with XWayland, a dark style, locales to try, and four window
# managers to run the program under (KWin with its own border theme), and a
# compiler cache, so that the build without X11 compiles only what differs.
test_packages=(
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick
  clang libclang-rt-dev llvm
  desktop-file-utils appstream
  python3 python3-dbus python3-openpyxl dbus-daemon at-spi2-core libbenchmark-dev poppler-utils
  weston xwayland qt6-wayland adwaita-qt6 locales
  openbox xfwm4 icewm kwin-x11 kwin-style-breeze fluxbox wmctrl
  ccache
)
# What building the Debian package adds (dpkg-buildpackage also wants the
# build-essential set), and what checks it: lintian, hardening-check (in
# devscripts).
package_packages=(
  build-essential dpkg-dev debhelper fakeroot lintian devscripts
)
# What the installed-package test (tests/package/run.sh) needs: a fresh
# Debian tree and an X server to start the program on. The package build's
# own tests use the same X server, the accessibility bus and the session bus
# where they are installed.
package_test_packages=(
  debootstrap autopkgtest
  xvfb xauth xdotool xclip x11-utils
  dbus-daemon at-spi2-core
)
# What tests/release/run.sh needs on this machine to make a fresh tree of
# another release (the rest is installed inside that tree).
release_packages=(
  debootstrap
)
# What the reproducibility check (tests/reproducible/run.sh) adds: diffoscope
# says what differs.
reproducible_packages=(
  diffoscope-minimal
)

# What the Windows build needs: the MinGW-w64 cross compilers, Wine to run
# the programs and tests, NSIS and osslsigncode for the installer and its
# signature, dpkg-dev for "apt-get source", the host's Qt tools of the same
# Qt version as the Qt cross-built (moc, rcc, uic, lrelease), nasm for
# libjpeg-turbo, and an X server for the window program under Wine.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis osslsigncode
  dpkg-dev cmake ninja-build nasm pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools
  xvfb xauth imagemagick fonts-dejavu-core
)

# Stage times, printed at the end ("== Stage times").
stage_names=()
stage_seconds=()
stage_started=
stage() {
  stage_done
  echo "== $1"
  stage_names+=("$1")
  stage_started=$SECONDS
}
stage_done() {
  [ -n "$stage_started" ] || return 0
  stage_seconds+=($((SECONDS - stage_started)))
  stage_started=
}
print_stage_times() {
  stage_done
  [ ${#stage_names[@]} -gt 0 ] || return 0
  echo "== Stage times ($mode)"
  local i
  for i in "${!stage_names[@]}"; do
    printf '%6ss  %s\n' "${stage_seconds[$i]}" "${stage_names[$i]}"
  done
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
known_to_apt() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }

install_missing() {
  local entry name missing=() maybe=()
  for entry in "$@"; do
    name=${entry%\?}
    installed "$name" && continue
    if [ "$name" = "$entry" ]; then
      missing+=("$name")
    elif known_to_apt "$name"; then
      maybe+=("$name")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && [ ${#maybe[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  # The fresh lists may know a release-only name that the old ones did not.
  for entry in "$@"; do
    name=${entry%\?}
    if [ "$name" != "$entry" ] && ! installed "$name" && known_to_apt "$name"; then
      maybe+=("$name")
    fi
  done
  missing+=("${maybe[@]}")
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_build_dependencies() {
  install_missing "${package_packages[@]}"
  if ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installing the build dependencies"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
  fi
}

configure_and_build() {
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" -j"$jobs"
}

# Builds the source package and valutor_*.deb from a scratch copy of the
# tree (debhelper writes into the tree and dpkg-buildpackage puts its results
# beside it) and checks both with lintian at its most pedantic, and the
# program with hardening-check; the results land in $package_dir.
# DEB_BUILD_OPTIONS=nocheck leaves out the tests; VALUTOR_WERROR=ON builds
# with warnings as errors.
build_package() {
  local scratch
  scratch=$(mktemp -d)
  mkdir "$scratch/valutor"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf - | tar -xf - -C "$scratch/valutor"
  else
    tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . | tar -xf - -C "$scratch/valutor"
  fi
  # The upstream tarball that the source package is made against: the tree
  # without debian/, the same bytes from the same commit.
  local upstream epoch
  upstream=$(cd "$scratch/valutor" && dpkg-parsechangelog -S Version | sed 's/^[0-9]*://; s/-[^-]*$//')
  epoch=$(cd "$scratch/valutor" && dpkg-parsechangelog -S Timestamp)
  tar -C "$scratch" --exclude=valutor/debian --sort=name --mtime="@$epoch" --owner=0 --group=0 \
    --numeric-owner --mode=go-w,a+rX --transform "s,^valutor,valutor-$upstream," -cf - valutor \
    | xz -6 >"$scratch/valutor_$upstream.orig.tar.xz"
  local werror=()
  [ "${VALUTOR_WERROR:-OFF}" = ON ] && werror=(env "DEB_CXXFLAGS_APPEND=${DEB_CXXFLAGS_APPEND:+$DEB_CXXFLAGS_APPEND }-Werror")
  (cd "$scratch/valutor" && "${werror[@]}" dpkg-buildpackage -us -uc -j"$jobs")
  rm -rf "$package_dir"
  mkdir -p "$package_dir"
  mv "$scratch"/*.deb "$scratch"/*.dsc "$scratch"/*.tar.* "$scratch"/*.buildinfo "$scratch"/*.changes "$package_dir/"
  rm -rf "$scratch"
  stage "lintian --pedantic, hardening-check"
  # The .changes names the source package and every binary one. Every tag
  # fails the stage, pedantic and informational ones too; what cannot be
  # mended is overridden in debian/ with its reason, for the lintian of
  # Debian 13. Debian 12's lintian (2.116) adds two tags that no override can
  # answer without being reported unused by the newer one:
  local suppress=()
  if dpkg --compare-versions "$(lintian --print-version)" lt 2.117; then
    # - it knows policy only up to 4.6.2, older than the package's;
    # - it finds "occured" in the program: the drive-error box's wording,
    #   quoted letter for letter from the product's own texts.
    suppress=(--suppress-tags newer-standards-version,spelling-error-in-binary)
  fi
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${suppress[@]}" \
    "$package_dir"/valutor_*.changes
  local program
  program=$(mktemp -d)
  dpkg-deb -x "$(ls "$package_dir"/valutor_*.deb | head -n1)" "$program"
  # Every line that applies must say yes (hardening-check fails otherwise).
  # Control-flow protection marks a program (IBT, SHSTK) only when every
  # object linked in carries the mark, the C library's start files included;
  # Debian 12's do not, so there the program cannot carry it, although its
  # own code is built with -fcf-protection. "Stack clash protection: unknown"
  # only means that no function has a frame large enough to need probes.
  local skip=()
  readelf -n "$(gcc -print-file-name=crt1.o)" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' \
    || skip=(--nocfprotection)
  # Branch protection (PAC, BTI) is arm64's; Debian 13's hardening-check
  # reports it on every architecture.
  if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q nobranchprotection "$(command -v hardening-check)"; then
    skip+=(--nobranchprotection)
  fi
  hardening-check "${skip[@]}" "$program/usr/bin/valutor"
  rm -rf "$program"
  ls "$package_dir"/valutor_*.deb
}

# The Windows build (./build.sh windows) lives in build-windows/: apt's
# state for the source packages (apt/), the sources (src/), the libraries
# cross-built from them (deps/), Valutor (valutor/), the Wine prefix the
# tests run in (wine/).
windows_top=build-windows
windows_env() {
  export VALUTOR_WINDOWS_DEPS=$PWD/$windows_top/deps
  export PKG_CONFIG_LIBDIR=$VALUTOR_WINDOWS_DEPS/lib/pkgconfig PKG_CONFIG_PATH=
  export WINEPREFIX=$PWD/$windows_top/wine WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  # The DLLs: the libraries', then MinGW's C++ and thread runtimes.
  local gcc_dlls
  gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  export WINEPATH="Z:$VALUTOR_WINDOWS_DEPS/bin;Z:$gcc_dlls;Z:/usr/x86_64-w64-mingw32/lib"
  # Wine passes no QT_* variable on: Qt for Windows reads WINEQT_*, and Qt
  # Test writes nothing visible unless it logs to standard error.
  export WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_QPA_PLATFORM=offscreen
  export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
}

# Configures and builds Valutor for Windows in $windows_top/NAME with the
# given options, against the cross-built libraries.
windows_configure_and_build() {
  local name=$1
  shift
  cmake -S . -B "$windows_top/$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/toolchain-mingw64.cmake" \
    -DCMAKE_PREFIX_PATH="$VALUTOR_WINDOWS_DEPS" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_TESTING=ON -DVALUTOR_WERROR=ON -DVALUTOR_BENCH=OFF "$@"
}

# The core tests that build for Windows (those that ask POSIX things of the
# system itself, users, groups, the C library's locales, do not), run under
# Wine through CTest.
windows_core_tests() {
  local dir=$windows_top/$1 built=() name names=()
  mapfile -t names < <(cd tests/core && ls tst_*.cpp | sed 's/\.cpp$//')
  cmake --build "$dir" -j"$jobs" --target "${names[@]}" -- -k 0 || true
  for name in "${names[@]}"; do
    if [ -f "$dir/tests/$name.exe" ]; then built+=("$name"); else echo "not built for Windows: $name"; fi
  done
  [ ${#built[@]} -gt 0 ] || { echo "no core test built for Windows" >&2; return 1; }
  wineboot -i >/dev/null 2>&1 || true
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" -R "^($(IFS='|'; echo "${built[*]}"))\$"
}

# The packages that each mode installs.
install_for() {
  case "$1" in
    run) install_missing "${run_packages[@]}" ;;
    test) install_missing "${run_packages[@]}" "${test_packages[@]}" "${package_packages[@]}" \
            "${package_test_packages[@]}" "${reproducible_packages[@]}" ;;
    package) install_build_dependencies ;;
    package-test) install_missing "${package_test_packages[@]}"; install_build_dependencies ;;
    release) install_missing "${release_packages[@]}" ;;
    windows) install_missing "${windows_packages[@]}" ;;
    *) echo "usage: $0 install [run|test|package|package-test|release|windows]" >&2; exit 2 ;;
  esac
}

trap print_stage_times EXIT
case "$mode" in
  install)
    # Only the packages that the named mode needs; nothing is built.
    install_for "${2:-run}"
    ;;
  run)
    install_for run
    configure_and_build -DBUILD_TESTING=OFF -DVALUTOR_BENCH=OFF -DVALUTOR_WERROR=OFF
    trap - EXIT
    exec "$build_dir/valutor"
    ;;
  test)
    stage "Packages for the build"
    install_missing "${run_packages[@]}" libbenchmark-dev ccache
    # The rest (window managers, the Wayland compositor, sanitizers, the
    # package tools) mostly waits on the archive: it is fetched and installed
    # while the compiler runs, and the build is configured again once it is
    # there, so that the tests that need those programs are added.
    stage "Build (gcc, warnings as errors); alongside, the packages for the tests"
    (install_for test 2>&1 | sed -u 's/^/[packages] /') &
    test_packages_job=$!
    # Optimised as the package is, without debug information: the same code,
    # compiled sooner. Through a compiler cache of its own (build-ccache):
    # the build without X11 below is configured afresh but compiles the same
    # units with the same flags, so the compiler runs again only for what
    # the window system changes. The cache names files relative to the
    # tree, and both build folders lie directly in it; the tests' shared
    # precompiled headers are cached too (as the cache's manual says).
    export CCACHE_DIR=$PWD/build-ccache CCACHE_BASEDIR=$PWD CCACHE_SLOPPINESS=pch_defines,time_macros
    test_flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
                -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DBUILD_TESTING=ON -DVALUTOR_WERROR=ON)
    configure_and_build "${test_flags[@]}" -DVALUTOR_BENCH=ON
    wait "$test_packages_job" || { echo "installing the packages for the tests failed" >&2; exit 1; }
    configure_and_build "${test_flags[@]}" -DVALUTOR_BENCH=ON
    stage "Tests"
    ctest --test-dir "$build_dir" --output-on-failure -j"$jobs" || {
      echo "the tests failed" >&2
      exit 1
    }
    # The windows on the window system that does nothing (VALUTOR_X11=OFF),
    # as a port to another desktop starts: configured on its own, without
    # libxcb, with the flags of the build above. Only the windows library,
    # the program and the window tests, which then run offscreen.
    stage "Windows without X11: built, their tests offscreen"
    mapfile -t window_tests < <(cd tests/windows && ls tst_*.cpp | sed 's/\.cpp$//')
    ccache --zero-stats >/dev/null
    cmake -S . -B build-nox11 "${test_flags[@]}" -DVALUTOR_X11=OFF -DVALUTOR_BENCH=OFF
    cmake --build build-nox11 -j"$jobs" --target valutor "${window_tests[@]}"
    ccache --show-stats | grep -Ei 'hits|misses' || true
    if grep -qi xcb build-nox11/CMakeFiles/valutor.dir/link.txt \
      build-nox11/windows/CMakeFiles/valutor_windows.dir/flags.make; then
      echo "the build without X11 still uses libxcb" >&2
      exit 1
    fi
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-nox11 --output-on-failure -j"$jobs" \
      -R "^($(IFS='|'; echo "${window_tests[*]}"))\$"

    # The fresh Debian tree that the package is installed into at the end is
    # made meanwhile: it waits mostly on the archive.
    fresh_tree_parent=$(mktemp -d /var/tmp/valutor-host-tree.XXXXXX)
    fresh_tree=$fresh_tree_parent/tree
    (tests/package/run.sh --fresh-tree "$fresh_tree" 2>&1 | sed -u 's/^/[fresh tree] /') &
    fresh_tree_job=$!
    trap 'wait "$fresh_tree_job" 2>/dev/null; rm -rf --one-file-system "$fresh_tree_parent"; print_stage_times' EXIT

    # One clang build serves both: the core and its tests under the
    # sanitizers, and the fuzz targets (whose core is the same sanitized,
    # coverage-instrumented library).
    stage "Core under AddressSanitizer and UndefinedBehaviorSanitizer"
    CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVALUTOR_CORE_ONLY=ON -DVALUTOR_SANITIZE=ON -DVALUTOR_FUZZ=ON -DVALUTOR_BENCH=OFF \
      -DBUILD_TESTING=ON -DVALUTOR_WERROR=ON
    cmake --build build-sanitize -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
      ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

    if [ -x tests/fuzz/run.sh ]; then
      stage "Fuzzing the settings reader and the amount reader"
      VALUTOR_FUZZ_BUILD_DIR=build-sanitize tests/fuzz/run.sh "${VALUTOR_FUZZ_SECONDS:-30}"
    fi

    # The package as Debian builds it, from the same sources with the same
    # compiler: its tests have just run above, so the build leaves them out
    # (./build.sh package-test builds it with them).
    stage "The Debian package (nocheck)"
    DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" build_package
    # Built once more elsewhere, by another user at another time: the same
    # bytes. Meanwhile the first one is installed into a fresh Debian tree
    # and its autopkgtests run there, which waits mostly on the archive and
    # the X server while the second build keeps the processors busy.
    stage "The Debian package built again, compared (reproducible); alongside, installed into a fresh Debian tree with its autopkgtests"
    wait "$fresh_tree_job" || { echo "making the fresh Debian tree failed" >&2; exit 1; }
    (VALUTOR_FRESH_TREE=$fresh_tree tests/package/run.sh "$package_dir"/valutor_*.deb 2>&1 \
       | sed -u 's/^/[installed] /') &
    installed=$!
    reproducible_status=0
    DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" tests/reproducible/run.sh "$package_dir" \
      || reproducible_status=$?
    installed_status=0
    wait "$installed" || installed_status=$?
    if [ "$reproducible_status" -ne 0 ] || [ "$installed_status" -ne 0 ]; then
      echo "reproducible build: status $reproducible_status; installed package: status $installed_status" >&2
      exit 1
    fi
    ;;
  package)
    install_for package
    stage "The Debian package"
    build_package
    ;;
  package-test)
    stage "Packages"
    install_for package-test
    stage "The Debian package, built with its tests"
    build_package
    stage "The package installed into a fresh Debian tree, its autopkgtests"
    tests/package/run.sh "$package_dir"/valutor_*.deb
    ;;
  release)
    # The package built, tested and installed on a fresh tree of another
    # Debian release (default: trixie).
    install_for release
    tests/release/run.sh "${2:-trixie}"
    ;;
  windows)
    stage "Packages for the Windows build"
    install_for windows
    host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    windows_env
    # Qt, the libraries: built once, again only when a version changes. The
    # stages' times and CPU-seconds are in $windows_top/stage-times.txt.
    stage "Libraries for Windows from Debian's source packages (host Qt $host_qt)"
    deps_status=0
    VALUTOR_JOBS=$jobs packaging/windows/build-deps.sh "$windows_top" || deps_status=$?
    if [ -f "$VALUTOR_WINDOWS_DEPS/lib/cmake/Qt6Svg/Qt6SvgConfig.cmake" ]; then
      stage "Valutor for Windows"
      windows_configure_and_build valutor
      cmake --build "$windows_top/valutor" -j"$jobs" --target valutor valutor_console
      stage "Core tests under Wine"
      windows_core_tests valutor
    else
      # Without Qt Svg the windows cannot be built: the core and its tests
      # still are, so that what can run, runs.
      stage "Valutor's core for Windows (no Qt Svg: no windows, no program)"
      windows_configure_and_build valutor-core -DVALUTOR_CORE_ONLY=ON
      stage "Core tests under Wine"
      tests_status=0
      windows_core_tests valutor-core || tests_status=$?
      [ "$tests_status" -eq 0 ] || echo "build.sh windows: the core tests failed under Wine" >&2
    fi
    if [ "$deps_status" -ne 0 ]; then
      echo "build.sh windows: not every library was built (see above): the program is missing" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 [run|test|package|package-test|release [SUITE]|install MODE|windows]" >&2
    exit 2
    ;;
esac
