#!/usr/bin/env bash
# The same sources give the same .deb, byte for byte, wherever and whenever
# they are built: the build tree's package against one built, minutes later,
# from a copy of the source tree at another path, configured alike.
#
#   check-reproducible.sh <build dir> <source dir> <SiteUrl>
set -euo pipefail
build=$1 source=$2 site=$3
. "$(dirname "$0")/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Both packages get the time cpack would take by itself.
SOURCE_DATE_EPOCH=$(source_date_epoch "$source")
export SOURCE_DATE_EPOCH

# package BUILD_DIR OUT: cpack's .deb of that tree, into OUT.
package() {
  (cd "$scratch" && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2") >"$2.log" 2>&1 ||
    { cat "$2.log"; fail "cpack failed in $1"; }
  debs=("$2"/*.deb)
  [ ${#debs[@]} -eq 1 ] || fail "expected one .deb from $1, got: ${debs[*]}"
}

package "$build" "$scratch/here"
here=${debs[0]}

# The sources as they stand, edits included, without the build trees, in a
# folder of another name and depth.
copy=$scratch/another/place/gridmoor-elsewhere
mkdir -p "$copy"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xf -
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
cmake -S "$copy" -B "$copy/out" -DCMAKE_BUILD_TYPE="$type" -DSiteUrl="$site" -DGRIDMOOR_TESTS=OFF \
  >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; fail "cannot configure the copy"; }
cmake --build "$copy/out" -j"$(nproc)" --target gridmoor >"$scratch/build.log" 2>&1 ||
  { tail -40 "$scratch/build.log"; fail "cannot build the copy"; }
package "$copy/out" "$scratch/there"
there=${debs[0]}

if ! cmp -s "$here" "$there"; then
  # Say which part differs: the files, and for the program the build id and
  # any build path left in it.
  for deb in here there; do
    dpkg-deb -R "$scratch/$deb"/*.deb "$scratch/$deb-root"
  done
  diff -r "$scratch/here-root" "$scratch/there-root" >&2 || true
  for deb in here there; do
    echo "$deb: $(file -b "$scratch/$deb-root/usr/games/gridmoor" | grep -o 'BuildID[^,]*')" >&2
  done
  grep -c -e "$source" -e "$build" "$scratch/here-root/usr/games/gridmoor" >&2 || true
  fail "the package built at $copy differs from the build tree's ($(cmp "$here" "$there" || true))"
fi
echo "the two packages are identical: $(sha256sum <"$here" | cut -c1-16)"
