# Checks shared by the install and package tests. Each prints what is wrong
# and returns non-zero.

installed_files=$(dirname "${BASH_SOURCE[0]}")/installed-files.txt

fail() { echo "FAIL: $*" >&2; exit 1; }

# The time a package of the source tree carries, as cpack takes it
# (cmake/CPackProject.cmake): SOURCE_DATE_EPOCH where given, else the last
# commit's, else the changelog's latest entry's.
source_date_epoch() {
  local source=$1
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
  else
    git -C "$source" log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l "$source/data/changelog" -STimestamp
  fi
}

# The files under prefix (symlinks included) are exactly the listed ones.
check_file_set() {
  local prefix=$1 root=$2
  local found
  found=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
  local expected
  expected=$(sed "s|^|${prefix#/}/|" "$installed_files" | LC_ALL=C sort)
  if [ "$found" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$found") >&2 || true
    fail "installed files differ from $installed_files (< expected, > found)"
  fi
}

# The desktop entry and metainfo pass their validators, the entry starts the
# installed program by its full path in the games folder and names an icon
# that exists at every size, each PNG really being that size.
check_desktop_integration() {
  local root=$1 prefix=$2   # e.g. <scratch>/root and /usr
  local dir=$root$prefix
  local entry=$dir/share/applications/example.gridmoor.Gridmoor.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  appstreamcli validate --no-net "$dir/share/metainfo/example.gridmoor.Gridmoor.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate rejects the metainfo"
  # Also matches the metainfo's launchable against the desktop entry.
  appstreamcli validate-tree --no-net "$dir" >/dev/null || fail "appstreamcli validate-tree rejects $dir"

  local exec icon
  exec=$(sed -n 's/^Exec=//p' "$entry")
  [ "$exec" = "$prefix/games/gridmoor" ] || fail "Exec=$exec is not $prefix/games/gridmoor"
  [ -x "$root$exec" ] || fail "Exec=$exec is not the installed program"
  [[ $(file -b "$root$exec") == "ELF "*" executable"* ]] ||
    fail "$exec is not an executable: $(file -b "$root$exec")"

  icon=$(sed -n 's/^Icon=//p' "$entry")
  local size
  for size in 16 32 48 64 128 256; do
    local png=$dir/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
      fail "$png is not a $size x $size PNG: $(file -b "$png")"
  done
}

# gzip -9n: the best compression, and no file name or time stamp in the
# header, so a rebuild gives the same bytes.
check_gzip_9n() {
  local header
  header=$(od -An -tu1 -N9 "$1" | xargs)
  [[ $header == "31 139 8 0 0 0 0 0 2" ]] || fail "$1 is not compressed with gzip -9n (header $header)"
}

# The manual page, the copyright file with the licence in full, and the
# changelog, as Debian wants them.
check_documents() {
  local dir=$1 source=$2 site=$3   # the installed prefix, the source tree, SiteUrl
  local page=$dir/share/man/man6/gridmoor.6.gz
  check_gzip_9n "$page"
  local warnings text
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1) || fail "groff fails on the manual page: $warnings"
  [ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"
  text=$(zcat "$page" | groff -man -Tutf8 -P -cbou -rLL=200n)
  local url
  for url in "$site?updatever=1.0" "$site?ref=pc1"; do
    grep -qF -- "$url" <<<"$text" || fail "the manual page does not name $url"
  done

  local copyright=$dir/share/doc/gridmoor/copyright
  [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "$copyright is not a machine-readable copyright file"
  # The licence paragraph, unindented, is LICENSE from its grant on.
  diff <(awk '/^License: MIT$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' "$copyright" |
    sed 's/^ //; s/^\.$//') \
    <(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE") >&2 ||
    fail "the licence in $copyright differs from LICENSE"

  local changelog=$dir/share/doc/gridmoor/changelog.gz
  check_gzip_9n "$changelog"
  local parsed field
  parsed=$(zcat "$changelog" | dpkg-parsechangelog -l - 2>&1) || fail "dpkg-parsechangelog rejects the changelog: $parsed"
  ! grep -q '^dpkg-parsechangelog:' <<<"$parsed" || fail "dpkg-parsechangelog warns: $parsed"
  for field in "Source: gridmoor" "Version: 1.0" "Distribution: unstable"; do
    grep -qx "$field" <<<"$parsed" || fail "the changelog's first entry lacks $field: $parsed"
  done
}
