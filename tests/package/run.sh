#!/usr/bin/env bash
# The Debian package as a user gets it: a fresh Debian (minbase) tree of the
# release this machine runs, `apt install --no-install-recommends
# ./valutor_*.deb` in it, and nothing else, so that every package the program
# needs at run time must be among its dependencies. Checks that the files
# land where desktops look for them, then starts the installed program under
# an X server (run outside the tree, so the tree holds only what the package
# pulled in): the start box appears, the window carries its icon
# (_NET_WM_ICON, which Qt sets only when the SVG icon plugin drew it) and
# 100 pounds convert to 170.86.
#
#   tests/package/run.sh path/to/valutor_VERSION_ARCH.deb
#   tests/package/run.sh --fresh-tree DIR   (only makes the fresh tree)
#
# Then runs the package's own tests (debian/tests) with autopkgtest in the
# same tree.
#
# Needs root, debootstrap, autopkgtest, Xvfb, xdotool, xclip, xprop. The tree uses this
# machine's apt sources and apt settings; VALUTOR_MIRROR overrides the
# archive that debootstrap fetches from. VALUTOR_FRESH_TREE names a fresh
# minbase tree of this release made beforehand (--fresh-tree), which the test
# then uses (and removes) instead of running debootstrap. VALUTOR_PACKAGE_SCREENSHOT=
# file.png keeps a picture of the screen after the conversion (needs
# ImageMagick).
set -Eeuo pipefail
# Every early exit says why: a failing command is named with its line (by the
# script's own shell only: a subshell's failure is named by the command that
# ran it).
trap 'status=$?; [ "$BASHPID" != "$$" ] || echo "package test: line $LINENO: \"$BASH_COMMAND\" failed with status $status" >&2' ERR
usage() { echo "usage: $0 valutor_VERSION_ARCH.deb | --fresh-tree DIR" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
fail() { echo "package test: $*" >&2; exit 1; }

# The archive this machine installs from: the first non-security entry of its
# apt sources (deb822 or one-line form).
system_mirror() {
  {
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs:[[:space:]]*//p' | tr ' ' '\n'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
      | sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p'
  } | grep -v -e '-security' -e '^$' | head -n1 || true
}
mirror=${VALUTOR_MIRROR:-$(system_mirror)}
[ -n "$mirror" ] || fail "no apt source found; set VALUTOR_MIRROR"

# --fresh-tree DIR only makes the fresh tree, in the new folder DIR, for a
# later run with VALUTOR_FRESH_TREE=DIR: the tree can be made while other
# work runs, since it waits mostly on the archive.
if [ "${1:-}" = --fresh-tree ]; then
  [ $# -eq 2 ] && [ ! -e "$2" ] || usage
  mkdir -p "$2"
  debootstrap --variant=minbase "$suite" "$2" "$mirror" >"$2.debootstrap.log" 2>&1 \
    || { tail -n 20 "$2.debootstrap.log"; rm -rf --one-file-system "$2"; fail "debootstrap failed"; }
  rm -f "$2.debootstrap.log"
  exit 0
fi
[ $# -eq 1 ] && [ -f "$1" ] || usage
deb=$(realpath "$1")

if [ -n "${VALUTOR_FRESH_TREE:-}" ]; then
  tree=$(realpath "$VALUTOR_FRESH_TREE")
  [ -x "$tree/usr/bin/apt-get" ] || { echo "package test: $tree is no Debian tree" >&2; exit 2; }
else
  tree=$(mktemp -d /var/tmp/valutor-package.XXXXXX)
fi
chmod 755 "$tree"   # apt drops to its own user inside the tree
work=$(mktemp -d)
app=
xvfb=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  for mount in "$tree/tmp/.X11-unix" "$tree/proc"; do
    mountpoint -q "$mount" && umount "$mount"
  done
  rm -rf --one-file-system "$tree" "$work"
}
trap cleanup EXIT

if [ -n "${VALUTOR_FRESH_TREE:-}" ]; then
  echo "== The fresh $suite tree $tree"
  tree_suite=$(. "$tree/etc/os-release" && echo "${VERSION_CODENAME:-}")
  [ "$tree_suite" = "$suite" ] || fail "$tree holds '$tree_suite', not $suite"
else
  echo "== A fresh $suite tree (minbase)"
  debootstrap --variant=minbase "$suite" "$tree" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 20 "$work/debootstrap.log"; fail "debootstrap failed"; }
fi
rm -f "$tree/etc/apt/sources.list"
cp -a /etc/apt/sources.list /etc/apt/sources.list.d "$tree/etc/apt/" 2>/dev/null || true
# This machine's own apt settings (a proxy, say): the files that no package
# owns. A package's file would meet its own copy as a changed conffile.
for file in /etc/apt/apt.conf.d/*; do
  if [ -f "$file" ] && ! dpkg -S "$file" >/dev/null 2>&1; then
    cp -a "$file" "$tree/etc/apt/apt.conf.d/"
  fi
done
cp "$deb" "$tree/tmp/"
mount -t proc proc "$tree/proc"
in_tree() { chroot "$tree" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }

echo "== apt install --no-install-recommends ./$(basename "$deb")"
in_tree apt-get update -qq
in_tree env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 \
  || { tail -n 30 "$work/apt.log"; fail "apt could not install the package"; }
for path in /usr/bin/valutor \
    /usr/share/applications/example.valutor.Valutor.desktop \
    /usr/share/metainfo/example.valutor.Valutor.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/example.valutor.Valutor.svg \
    /usr/share/icons/hicolor/48x48/apps/example.valutor.Valutor.png \
    /usr/share/man/man1/valutor.1.gz \
    /usr/share/wine/fonts/tahoma.ttf; do
  [ -e "$tree$path" ] || fail "not installed: $path"
done
# The release the package carries, major.minor ("1.1-1" gives "Valutor 1.1").
release=$(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//; s/^\([0-9]*\.[0-9]*\).*/\1/')
[ "$(in_tree valutor --version)" = "Valutor $release" ] || fail "valutor --version is not Valutor $release"

echo "== The installed program under Xvfb"
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
number=$(head -n1 "$work/display")
[ -n "$number" ] || fail "Xvfb did not start"
export DISPLAY=:$number
mkdir -p "$tree/tmp/.X11-unix" "$tree/tmp/home"
mount --bind /tmp/.X11-unix "$tree/tmp/.X11-unix"

in_tree env DISPLAY="$DISPLAY" HOME=/tmp/home XDG_CONFIG_HOME=/tmp/home/config \
  /usr/bin/valutor >"$work/valutor.log" 2>&1 &
app=$!
window() { timeout 30 bash -c "until xdotool search --onlyvisible --name '$1' 2>/dev/null | head -n1 | grep .; do sleep 0.1; done"; }
box=$(window '^Information$') || { cat "$work/valutor.log"; fail "no start box"; }
xdotool windowfocus --sync "$box" key Return
main=$(window '^ Valutor Currency Converter$') || { cat "$work/valutor.log"; fail "no converter window"; }
# The icon may reach the window a moment after it is mapped: look for a while.
# xprop draws every size of the icon as text (tens of kilobytes), so its output
# is taken whole: a `grep -q` would stop reading at the first line and, under
# pipefail, xprop's broken pipe would count as "no icon".
has_icon() {
  local props
  props=$(xprop -id "$main" _NET_WM_ICON 2>/dev/null) || return 1
  [[ $props == *'Icon ('* ]]
}
for _ in $(seq 100); do has_icon && break; sleep 0.1; done
has_icon || { xprop -id "$main" >"$work/xprop.log" 2>&1; cat "$work/valutor.log" "$work/xprop.log"; fail "the window has no icon (_NET_WM_ICON): is Qt's SVG icon plugin installed?"; }
xdotool windowfocus --sync "$main"
xdotool type --delay 50 100
xdotool key Return Tab ctrl+c
result=
for _ in $(seq 100); do
  result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$result" = "170.86" ] && break
  sleep 0.1
done
[ "$result" = "170.86" ] || { cat "$work/valutor.log"; fail "100 pounds gave '$result', not 170.86"; }
[ -z "${VALUTOR_PACKAGE_SCREENSHOT:-}" ] || import -window root "$VALUTOR_PACKAGE_SCREENSHOT"
echo "package test: installed into a fresh $suite tree, started with its icon, 100 pounds gave $result"

# The package's own tests (debian/tests) as Debian's CI runs them: autopkgtest
# against this .deb, in the same tree (its chroot testbed), which installs the
# tests' dependencies there. The program, its X server and the socket folder
# go first: the tests start their own.
kill "$app" "$xvfb" 2>/dev/null || true
wait "$app" "$xvfb" 2>/dev/null || true
app= xvfb=
umount "$tree/tmp/.X11-unix"
echo "== autopkgtest (debian/tests) in the same tree"
source_tree=$work/source/valutor
mkdir -p "$source_tree"
cp -a "$root/debian" "$source_tree/"
status=0
autopkgtest --output-dir "$work/autopkgtest" --summary-file "$work/autopkgtest.summary" \
  "$deb" "$source_tree" -- chroot "$tree" >"$work/autopkgtest.log" 2>&1 || status=$?
# 0: every test passed; 2: some were skipped (a skippable test that does not
# apply to this program), and none failed.
if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
  tail -n 60 "$work/autopkgtest.log"
  fail "autopkgtest ended with status $status"
fi
cat "$work/autopkgtest.summary"
