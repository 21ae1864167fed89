#!/usr/bin/env bash
# Cross-builds the libraries Valutor for Windows links, from Debian 12's
# source packages, once, into build-windows/deps (DLLs in bin/, import
# libraries in lib/, headers in include/). A library is built again only
# when its source package's version or its build recipe changed (the stamp
# in deps/.stamps/NAME holds both). Prints each stage's wall time and the
# CPU-seconds it took (what a 2-core machine needs about half of in wall
# time).
#   build-deps.sh [TOP]      TOP defaults to build-windows
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)
deps=$top/deps src=$top/src work=$top/work
jobs=${VALUTOR_JOBS:-$(nproc)}
triplet=x86_64-w64-mingw32
toolchain=$here/toolchain-mingw64.cmake
mkdir -p "$deps/.stamps" "$work"
export VALUTOR_WINDOWS_DEPS=$deps

declare -A version
while read -r name ver; do version[$name]=$ver; done < <(
  "$here/fetch-sources.sh" "$top/apt" "$src" qt6-base qt6-svg gmp libjpeg-turbo zlib libxlsxwriter)

source_dir() { local v=${version[$1]#*:}; echo "$src/$1-${v%-*}"; }

# Runs the build function of NAME unless its stamp says it is there.
stage() {
  local name=$1 recipe
  if [ -z "${version[$name]:-}" ]; then
    echo "== $name: its source package could not be fetched" >&2
    failed+=("$name")
    return 0
  fi
  recipe=$(declare -f "build_${name//-/_}" | sha256sum | cut -c1-16)
  local stamp="${version[$name]} $recipe"
  if [ "$(cat "$deps/.stamps/$name" 2>/dev/null)" = "$stamp" ]; then
    echo "== $name ${version[$name]}: built before"
    return 0
  fi
  echo "== $name ${version[$name]}"
  local started=$SECONDS
  local ticks
  ticks=$(getconf CLK_TCK)
  local before
  before=$(awk '{ print $16 + $17 }' /proc/$$/stat)
  "build_${name//-/_}" "$(source_dir "$name")"
  local after
  after=$(awk '{ print $16 + $17 }' /proc/$$/stat)
  echo "$stamp" >"$deps/.stamps/$name"
  printf '== %s: %s s, %s CPU-seconds\n' "$name" $((SECONDS - started)) $(((after - before) / ticks)) \
    | tee -a "$top/stage-times.txt"
}

cmake_cross() {
  cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_PREFIX_PATH="$deps" "$@"
}

# zlib's CMake build moves zconf.h aside in its source folder: a copy.
# Debian's tarball drops win32/, whose resource file (the DLL's version
# text) the build compiles for MinGW: a bare one stands in.
build_zlib() {
  rm -rf "$work/zlib-src" "$work/zlib" && cp -a "$1" "$work/zlib-src"
  mkdir -p "$work/zlib-src/win32"
  printf '1 VERSIONINFO\nFILEVERSION 1,2,13,0\nBEGIN\nEND\n' >"$work/zlib-src/win32/zlib1.rc"
  cmake_cross -S "$work/zlib-src" -B "$work/zlib"
  cmake --build "$work/zlib" -j"$jobs"
  cmake --install "$work/zlib"
}

# Debian drops doc/ from the tarball and its patch takes it out of
# configure.ac and Makefile.am; the generated configure and Makefile.in are
# given the same edit here instead of running autoreconf.
build_gmp() {
  rm -rf "$work/gmp" && cp -a "$1" "$work/gmp"
  sed -i 's| doc/Makefile||; /"doc\/Makefile")/d' "$work/gmp/configure"
  sed -i 's/^\(SUBDIRS = .*\) doc$/\1/' "$work/gmp/Makefile.in"
  (cd "$work/gmp" && ./configure --host=$triplet --prefix="$deps" --enable-shared --disable-static \
     CC=$triplet-gcc-posix && make -j"$jobs" && make install)
}

build_libjpeg_turbo() {
  cmake_cross -S "$1" -B "$work/libjpeg-turbo" -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF
  cmake --build "$work/libjpeg-turbo" -j"$jobs"
  cmake --install "$work/libjpeg-turbo"
}

build_libxlsxwriter() {
  cmake_cross -S "$1" -B "$work/libxlsxwriter" -DBUILD_SHARED_LIBS=ON -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
    -DUSE_SYSTEM_MINIZIP=OFF -DZLIB_ROOT="$deps"
  cmake --build "$work/libxlsxwriter" -j"$jobs"
  cmake --install "$work/libxlsxwriter"
}

# Only what the program uses: Core, Gui, Widgets, PrintSupport, Test and the
# Windows platform plugin; Qt's bundled zlib, PCRE2, HarfBuzz, libpng and
# FreeType. The tools come from the host's Qt of the same version.
# (Direct2D stays at its default: without it PrintSupport does not link.)
build_qt6_base() {
  cmake_cross -S "$1" -B "$work/qtbase" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
  cmake --build "$work/qtbase" -j"$jobs"
  cmake --install "$work/qtbase"
}

build_qt6_svg() {
  cmake_cross -S "$1" -B "$work/qtsvg" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  cmake --build "$work/qtsvg" -j"$jobs"
  cmake --install "$work/qtsvg"
}

failed=()
for name in ${VALUTOR_WINDOWS_ONLY:-zlib gmp libjpeg-turbo libxlsxwriter qt6-base qt6-svg}; do
  stage "$name"
done
[ ${#failed[@]} -eq 0 ] || { echo "build-deps.sh: not built: ${failed[*]}" >&2; exit 1; }
