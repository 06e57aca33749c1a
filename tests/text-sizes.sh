#!/usr/bin/env bash
# The game's picture must not change with the desktop's text size. Runs the
# picture-writing test at 96 DPI, at Xft/DPI 120 and 144 (set the way a
# desktop sets it, through an XSETTINGS daemon) and at GDK_DPI_SCALE=1.5,
# each on a display of its own, and compares the pictures byte for byte.
# Usage: text-sizes.sh GRIDMOOR_TESTS
set -euo pipefail
tests=$1
own_display=$(dirname "$0")/virtual_display.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME EXPECTED_SCALING XFT_DPI|- [ENV=VALUE...]
run() {
  local name=$1 scaling=$2 dpi=$3
  shift 3
  local settings=""
  if [ "$dpi" != - ]; then
    echo "Xft/DPI $((dpi * 1024))" > "$work/$name.xsettings"
    settings="$work/$name.xsettings"
  fi
  env "$@" GRIDMOOR_PICTURE_OUT="$work/$name.png" GRIDMOOR_EXPECT_FONT_SCALING="$scaling" \
    "$own_display" -- bash -c '
      if [ -n "$1" ]; then
        xsettingsd -c "$1" 2> "$1.log" &
        daemon=$!
        # GTK reads the settings as it starts: wait until they are served.
        for _ in $(seq 400); do
          grep -q "Took ownership" "$1.log" && break
          sleep 0.05
        done
      fi
      status=0
      "$2" --gtest_filter=TextSize.WritesTheBusyPicture || status=$?
      [ -n "${daemon:-}" ] && kill "$daemon"
      exit $status
    ' _ "$settings" "$tests" > "$work/$name.log" 2>&1 || { cat "$work/$name.log"; echo "text-sizes: the $name run failed"; exit 1; }
}

run dpi96 1 -
run dpi120 1.25 120
run dpi144 1.5 144
run dpiscale150 1.5 - GDK_DPI_SCALE=1.5

status=0
for name in dpi120 dpi144 dpiscale150; do
  if ! cmp -s "$work/dpi96.png" "$work/$name.png"; then
    echo "text-sizes: the picture at $name differs from the one at 96 DPI"
    status=1
  fi
done
[ $status -eq 0 ] && echo "text-sizes: the same picture at 96 DPI, Xft/DPI 120 and 144, GDK_DPI_SCALE=1.5"
exit $status
