#!/usr/bin/env bash
# Installs the built game into a scratch DESTDIR, as `make install` does, and
# checks what lands there; then removes it through the install manifest, as
# `make uninstall` does, and checks that no file is left.
#
#   check-install.sh <build dir> <source dir> <SiteUrl>
set -euo pipefail
build=$1 source=$2 site=$3
. "$(dirname "$0")/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

DESTDIR=$root cmake --install "$build" --prefix /usr/local >"$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install failed"; }
check_file_set /usr/local "$root"
check_desktop_integration "$root" /usr/local
check_documents "$root/usr/local" "$source" "$site"

# The manifest is the build tree's; take it before anything else installs.
cp "$build/install_manifest.txt" "$scratch/manifest.txt"
[ "$(sed "s|^|$root|" "$scratch/manifest.txt" | LC_ALL=C sort)" = "$(find "$root" -type f | LC_ALL=C sort)" ] ||
  fail "the install manifest does not list exactly the installed files"
DESTDIR=$root cmake -DMANIFEST="$scratch/manifest.txt" -P "$source/cmake/Uninstall.cmake" >/dev/null
left=$(find "$root" \( -type f -o -type l \))
[ -z "$left" ] || fail "uninstall left files behind: $left"
