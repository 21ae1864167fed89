#!/usr/bin/env bash
# The project on a fresh tree of another Debian release, from this machine:
# debootstrap SUITE (minbase) from the archive this machine installs from,
# with the suites SUITE, SUITE-updates and SUITE-security; a copy of the
# working tree in it; and inside it `./build.sh package-test` with warnings
# as errors: the package built as Debian builds it, with its unit, window and
# X11 tests, checked by lintian, then installed without recommends into a
# second fresh tree of SUITE and started under Xvfb (tests/package/run.sh).
# The second tree is a copy of the first taken before anything was
# installed, so debootstrap runs once. The package lands in build-SUITE/.
#
#   tests/release/run.sh [SUITE]        (default: trixie)
#
# Needs root and debootstrap. VALUTOR_MIRROR and VALUTOR_SECURITY_MIRROR
# override the archives read from this machine's apt sources.
set -Eeuo pipefail
suite=${1:-trixie}
root=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "release test: needs root" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "release test: needs debootstrap" >&2; exit 2; }

tree=$(mktemp -d /var/tmp/valutor-release.XXXXXX)
chmod 755 "$tree"   # apt drops to its own user inside the tree
fresh=$(mktemp -d /var/tmp/valutor-fresh.XXXXXX)
log=$(mktemp)
cleanup() {
  # Whatever is still mounted below the trees, innermost first.
  local mount
  for mount in $(awk -v a="$tree/" -v b="$fresh/" 'index($2, a) == 1 || index($2, b) == 1 { print $2 }' /proc/mounts | sort -r); do
    umount -l "$mount" || true
  done
  rm -rf --one-file-system "$tree" "$fresh" "$log"
}
trap cleanup EXIT
fail() { echo "release test: $*" >&2; exit 1; }

# Stage times, printed at the end.
times=()
timed() { # name, command...
  local name=$1 started=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  times+=("$(printf '%6ss  %s' $((SECONDS - started)) "$name")")
  return "$status"
}
print_times() {
  echo "== Stage times ($suite tree)"
  printf '%s\n' "${times[@]}"
}

# The archives this machine installs from (deb822 or one-line sources): the
# first one that is not a security archive, and the first security archive.
source_uris() {
  {
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs:[[:space:]]*//p' | tr ' ' '\n'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
      | sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p'
  } | grep -v '^$' || true
}
# A tree made by debootstrap lists no security archive at all: then it is
# derived from the main one, beside it on the same server as Debian lays its
# archives out (".../debian" and ".../debian-security").
mirror=${VALUTOR_MIRROR:-$(source_uris | { grep -v -e '-security' || true; } | head -n1)}
[ -n "$mirror" ] || fail "no apt source found; set VALUTOR_MIRROR"
security=${VALUTOR_SECURITY_MIRROR:-$(source_uris | { grep -e '-security' || true; } | head -n1)}
if [ -z "$security" ]; then
  security=${mirror%/}-security
  echo "release test: no security archive among the apt sources; using $security"
fi

make_tree() {
  debootstrap --variant=minbase "$suite" "$tree" "$mirror" >"$log" 2>&1 \
    || { tail -n 20 "$log"; fail "debootstrap failed"; }
  rm -f "$tree/etc/apt/sources.list"
  cat >"$tree/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  # This machine's own apt settings (a proxy, say) hold there too: the files
  # that no package owns. A package's file would meet its own copy as a
  # changed conffile.
  local file
  for file in /etc/apt/apt.conf.d/*; do
    if [ -f "$file" ] && ! dpkg -S "$file" >/dev/null 2>&1; then
      cp -a "$file" "$tree/etc/apt/apt.conf.d/"
    fi
  done
  # The tree for the installed package: the same fresh tree, untouched.
  cp -a "$tree/." "$fresh/"
  # The build tree is thrown away afterwards: dpkg need not sync every file
  # it unpacks there, nor man-db index the manual pages of every package.
  echo force-unsafe-io >"$tree/etc/dpkg/dpkg.cfg.d/valutor-unsafe-io"
  echo 'man-db man-db/auto-update boolean false' | chroot "$tree" debconf-set-selections
  mv "$fresh" "$tree/var/tmp/fresh-tree"
  fresh=$tree/var/tmp/fresh-tree

  mkdir -p "$tree/root/valutor"
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf -) \
      | tar -xf - -C "$tree/root/valutor"
  else
    (cd "$root" && tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - .) | tar -xf - -C "$tree/root/valutor"
  fi
}

in_tree() { chroot "$tree" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }

# Every early exit says why: a failing command is named with its line (by the
# script's own shell only), then the stage times so far.
trap 'status=$?; [ "$BASHPID" != "$$" ] || { echo "release test: line $LINENO: \"$BASH_COMMAND\" failed with status $status" >&2; print_times; }' ERR
timed "A fresh $suite tree (minbase, $suite $suite-updates $suite-security)" make_tree
mount -t proc proc "$tree/proc"
timed "Inside it: ./build.sh package-test, warnings as errors" \
  in_tree bash -c 'apt-get update -qq && cd /root/valutor &&
    VALUTOR_WERROR=ON VALUTOR_FRESH_TREE=/var/tmp/fresh-tree ./build.sh package-test'
rm -rf "${root:?}/build-$suite"
mkdir -p "$root/build-$suite"
cp "$tree/root/valutor/build-package/"* "$root/build-$suite/"
print_times
echo "release test: $suite: built, tested and installed; the package is in build-$suite/"
