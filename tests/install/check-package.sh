#!/usr/bin/env bash
# Builds the .deb from the build tree with CPack, as `make package` does (in
# a scratch folder), has lintian check it, unpacks it and checks its files
# and control data.
#
#   check-package.sh <build dir> <source dir> <SiteUrl>
set -euo pipefail
build=$1 source=$2 site=$3
. "$(dirname "$0")/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out") >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "gridmoor_1.0_${arch}.deb" ] || fail "unexpected package file name $(basename "$deb")"

# Debian's own checks: any error or warning fails; informational tags do not.
if ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || grep -qE '^[EW]: ' "$scratch/lintian.log"; then
  cat "$scratch/lintian.log" >&2
  fail "lintian finds errors or warnings in the package"
fi

dpkg-deb -x "$deb" "$scratch/root"
check_file_set /usr "$scratch/root"
check_desktop_integration "$scratch/root" /usr
check_documents "$scratch/root/usr" "$source" "$site"
[[ $(file -b "$scratch/root/usr/games/gridmoor") == *", stripped"* ]] || fail "the packaged program still has its symbols"
# Files belong to root whoever builds the package, and only the program is executable.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | while read -r mode owner path; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case $path in
    ./usr/games/*) [ "$mode" = -rwxr-xr-x ] || fail "$path has mode $mode" ;;
    *) [ "$mode" = -rw-r--r-- ] || fail "$path has mode $mode" ;;
  esac
done

# Every time in it is the last commit's (or the one SOURCE_DATE_EPOCH gives),
# never the build's: the files', and the archive members'.
epoch=$(source_date_epoch "$source")
when=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
times=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' | sort -u)
[ "$times" = "$when" ] || fail "the package's files are dated $(echo $times), not $when"
# ar tv: mode, owner, size, then the date as "%b %e %H:%M %Y", then the name.
member_when=$(TZ=UTC date -d "@$epoch" '+%b %e %H:%M %Y' | tr -s ' ')
members=$(TZ=UTC ar tv "$deb" | tr -s ' ' | cut -d' ' -f4-7 | sort -u)
[ "$members" = "$member_when" ] || fail "the package's members are dated $(echo $members), not $member_when"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = gridmoor ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ "$(field Homepage)" = https://gridmoor.example/ ] || fail "Homepage: $(field Homepage)"
# Computed by dpkg-shlibdeps: the toolkit's libraries and the C++ runtime, with versions.
depends=$(field Depends)
for lib in libwxgtk3.2-1 libwxbase3.2-1 libstdc++6 libc6; do
  [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks a versioned $lib: $depends"
done
description=$(field Description)
[ "$(head -n1 <<<"$description")" = "Sudoku game in one small window" ] || fail "Description: $description"
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "Description has no long text"
awk 'length > 79 { exit 1 }' <<<"$description" || fail "Description has lines over 79 columns"
[[ $(dpkg-deb -I "$deb") == *" md5sums "* ]] || fail "the package has no md5sums"
