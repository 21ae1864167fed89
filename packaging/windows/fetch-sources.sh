#!/usr/bin/env bash
# Fetches Debian 12's source packages named on the command line into
# DEST/NAME-VERSION/ (unpacked, with Debian's patches applied), through the
# deb-src list kept in sources/, with apt state of its own under STATE: the
# machine's apt sources are neither read nor changed. Prints "NAME VERSION"
# for each, which is what the cross-built libraries are stamped with.
#   fetch-sources.sh STATE DEST NAME...
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=$1 dest=$2
shift 2
mkdir -p "$state/parts" "$state/lists/partial" "$state/cache/archives/partial" "$dest"
state=$(cd "$state" && pwd) dest=$(cd "$dest" && pwd)

# The Debian archive this machine already uses: the first one its apt
# configuration names for the debian suites (not the security archive).
archive=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null \
  | grep -v '^[[:space:]]*#' | grep -oE 'https?://[^[:space:]]+/debian/?([[:space:]]|$)' \
  | head -n1 | tr -d '[:space:]' || true)
if [ -z "$archive" ]; then
  echo "fetch-sources.sh: the machine's apt configuration names no Debian archive" >&2
  exit 1
fi
sed "s|@ARCHIVE@|${archive%/}|" "$here/sources/bookworm-src.sources.in" >"$state/parts/bookworm-src.sources"

apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$state/parts"
             -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
             -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
# Fresh lists at most once a day.
if [ -z "$(find "$state/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
  apt-get "${apt_options[@]}" update -qq >&2
fi
missing=()
for name in "$@"; do
  version=$(apt-cache "${apt_options[@]}" showsrc --only-source "$name" \
    | sed -n 's/^Version: //p' | sort -V | tail -n1)
  [ -n "$version" ] || { echo "fetch-sources.sh: no source package $name" >&2; exit 1; }
  upstream=${version#*:}
  upstream=${upstream%-*}
  if [ ! -d "$dest/$name-$upstream" ] || [ "$(cat "$dest/$name-$upstream/.fetched" 2>/dev/null)" != "$version" ]; then
    rm -rf "$dest/$name-$upstream"
    if ! (cd "$dest" && apt-get "${apt_options[@]}" source -qq --only-source "$name=$version" >&2); then
      echo "fetch-sources.sh: $name $version could not be fetched" >&2
      missing+=("$name")
      continue
    fi
    echo "$version" >"$dest/$name-$upstream/.fetched"
  fi
  echo "$name $version"
done
[ ${#missing[@]} -eq 0 ] || { echo "fetch-sources.sh: not fetched: ${missing[*]}" >&2; exit 1; }
