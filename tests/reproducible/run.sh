#!/usr/bin/env bash
# The Debian package builds to the same bytes anywhere. Given the folder of
# a package just built from this tree (./build.sh package puts it in
# build-package/), builds it a second time from the same sources and
# compares every .deb byte for byte. The second build differs from the first
# in all the machine may leak: another folder (at another depth, with
# another name), another user (nobody, with its own home) and umask (0002),
# another host name (in a UTS namespace of its own), another time zone and
# locale, another time of day (at least a second later, and the file times
# of its sources set to now). On a difference it prints diffoscope's report
# (or, without diffoscope, the members that differ) and fails.
#
# It then checks that nothing of either build machine is left in the
# installed files (program, manual page, translations and resources inside
# the program, metadata): neither build folder, host name or user name.
#
#   tests/reproducible/run.sh build-package
#
# Needs root (for the other user and host name), dpkg-dev and the build
# dependencies. DEB_BUILD_OPTIONS and VALUTOR_WERROR apply to the second
# build as build.sh applies them to the first; the CI builds both without
# their tests (nocheck).
set -euo pipefail
trap 'status=$?; echo "reproducible: line $LINENO: \"$BASH_COMMAND\" failed with status $status" >&2; exit $status' ERR
[ $# -eq 1 ] && [ -d "$1" ] || { echo "usage: $0 FOLDER-OF-THE-FIRST-BUILD" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "reproducible: needs root (another user, another host name)" >&2; exit 2; }
first=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "reproducible: $*" >&2; exit 1; }
compgen -G "$first/*.deb" >/dev/null || fail "no .deb in $first"

work=$(mktemp -d /var/tmp/valutor-rebuild.XXXXXX)
cleanup() { rm -rf --one-file-system "$work"; }
trap cleanup EXIT
# Somewhere else, deeper, under another name than build.sh's scratch copy.
tree=$work/another/place/valutor-second
mkdir -p "$tree" "$work/home"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf -) | tar -xf - -C "$tree"
else
  (cd "$root" && tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - .) | tar -xf - -C "$tree"
fi
# Source files as a fresh checkout has them, at another time of day.
sleep 1
find "$tree" -exec touch {} +
chown -R nobody: "$work"
chmod 755 "$work" "$work/another" "$work/another/place"

other_host=valutor-rebuild-host
# The compiler's flags are recorded in the debug symbols: the same as
# build.sh gives the first build.
cxxflags=${DEB_CXXFLAGS_APPEND:-}
[ "${VALUTOR_WERROR:-OFF}" != ON ] || cxxflags="${cxxflags:+$cxxflags }-Werror"
echo "== The second build: $tree, user nobody, umask 0002, host name '$other_host', TZ=Etc/GMT-14"
# A UTS namespace gives the build its own host name without touching this
# machine's; setpriv drops to nobody without a login.
unshare --uts sh -c '
  hostname "$5"
  cd "$1"
  umask 0002
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$2" USER=nobody LOGNAME=nobody \
      TZ=Etc/GMT-14 LC_ALL=C.UTF-8 LANG=C.UTF-8 ${3:+DEB_BUILD_OPTIONS="$3"} ${6:+DEB_CXXFLAGS_APPEND="$6"} \
      dpkg-buildpackage -b -us -uc -j"$4"' \
  sh "$tree" "$work/home" "${DEB_BUILD_OPTIONS:-}" "$(nproc 2>/dev/null || echo 2)" "$other_host" "$cxxflags" \
  >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "the second build failed"; }

echo "== Comparing"
different=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  second=$work/another/place/$name
  [ -f "$second" ] || { echo "reproducible: the second build made no $name" >&2; different=1; continue; }
  if cmp -s "$deb" "$second"; then
    echo "identical: $name ($(sha256sum <"$deb" | cut -c1-16)...)"
    continue
  fi
  different=1
  echo "DIFFERENT: $name"
  if command -v diffoscope >/dev/null; then
    diffoscope --text - --max-report-size 200000 "$deb" "$second" || true
  else
    # The members that differ, by their checksums.
    for side in one two; do mkdir -p "$work/$side"; done
    dpkg-deb -R "$deb" "$work/one/${name%.deb}"
    dpkg-deb -R "$second" "$work/two/${name%.deb}"
    diff -r "$work/one/${name%.deb}" "$work/two/${name%.deb}" || true
  fi
done
for deb in "$work"/another/place/*.deb; do
  [ -f "$first/$(basename "$deb")" ] || { echo "reproducible: only the second build made $(basename "$deb")" >&2; different=1; }
done
[ "$different" -eq 0 ] || fail "two builds of the same sources differ"

echo "== Nothing of the build machines in the package"
# The binary package's files, the program's strings (its compiled-in
# resources and translations too) and the manual page unpacked.
installed=$work/installed
mkdir -p "$installed"
dpkg-deb -x "$(compgen -G "$first/valutor_*.deb" | head -n1)" "$installed"
gzip -t "$installed/usr/share/man/man1/valutor.1.gz"
# gzip's header: bytes 4-7 are the time stamp, byte 3 the flags (8: a name).
header=$(od -An -tx1 -N8 "$installed/usr/share/man/man1/valutor.1.gz" | tr -d ' \n')
[ "${header:6:2}" = 00 ] || fail "the manual page's gzip header names a file (flags ${header:6:2})"
[ "${header:8:8}" = 00000000 ] || fail "the manual page's gzip header holds a time (${header:8:8})"
texts=$work/texts
{
  find "$installed" -type f ! -name '*.gz' -exec strings -a {} +
  zcat "$installed/usr/share/man/man1/valutor.1.gz"
} >"$texts"
leaks=()
# Folders anywhere in a text; host names as whole words only (a short one,
# such as "vm", is part of many a mangled C++ name).
for needle in valutor-second another/place /var/tmp /tmp/ "$root" /root/; do
  grep -qF -- "$needle" "$texts" && leaks+=("$needle")
done
for name in "$other_host" "$(hostname)"; do
  grep -qwF -- "$name" "$texts" && leaks+=("$name")
done
if [ ${#leaks[@]} -gt 0 ]; then
  grep -nF "${leaks[@]/#/-e}" "$texts" | head -n 20
  fail "the package holds: ${leaks[*]}"
fi
echo "reproducible: two builds give identical packages, with no build path, host or user in them"
