# Checks shared by the install and package tests. Each prints what is wrong
# and returns non-zero.

installed_files=$(dirname "${BASH_SOURCE[0]}")/installed-files.txt

fail() { echo "FAIL: $*" >&2; exit 1; }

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
# installed program and names an icon that exists at every size, each PNG
# really being that size.
check_desktop_integration() {
  local dir=$1   # the installed prefix, e.g. <root>/usr
  local entry=$dir/share/applications/example.gridmoor.Gridmoor.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  appstreamcli validate --no-net "$dir/share/metainfo/example.gridmoor.Gridmoor.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate rejects the metainfo"
  # Also matches the metainfo's launchable against the desktop entry.
  appstreamcli validate-tree --no-net "$dir" >/dev/null || fail "appstreamcli validate-tree rejects $dir"

  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$dir/bin/$exec" ] || fail "Exec=$exec is not the installed program"
  [[ $(file -b "$dir/bin/$exec") == "ELF "*" executable"* ]] ||
    fail "bin/$exec is not an executable: $(file -b "$dir/bin/$exec")"

  icon=$(sed -n 's/^Icon=//p' "$entry")
  local size
  for size in 16 32 48 64 128 256; do
    local png=$dir/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
      fail "$png is not a $size x $size PNG: $(file -b "$png")"
  done
}
