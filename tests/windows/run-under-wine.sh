#!/usr/bin/env bash
# Runs a test program built for Windows under Wine and exits with its status:
#
#   tests/windows/run-under-wine.sh [--dpi 96|192] [--templates FOLDER] [--deadline SECONDS]
#                                   PROGRAM.exe [ARGUMENTS...]
#
# The program gets a Wine prefix of its own at the DPI asked for (96 by
# default), made by wine_prefix.py (a copy of the one kept in FOLDER, when
# given), and a virtual display of its own (1280 x 1024, or 2560 x 1600 at
# 192 DPI), so runs side by side never share a wineserver or a screen.
# Everything made here goes on exit, whatever the outcome: the prefix's
# processes, the display and the folder. A program still running after the
# deadline (1740 s unless told) is stopped.
set -euo pipefail

me=run-under-wine
usage() {
  echo "usage: $0 [--dpi 96|192] [--templates FOLDER] [--deadline SECONDS] PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
}
here=$(dirname "$(realpath "$0")")
dpi=96
templates=
# Below ctest's own limit, so that a hung program still gets cleaned up here.
deadline=1740
while [ $# -gt 0 ]; do
  case $1 in
    --dpi) [ $# -ge 2 ] || usage; dpi=$2; shift 2 ;;
    --templates) [ $# -ge 2 ] || usage; templates=$(realpath -m "$2"); shift 2 ;;
    --deadline) [ $# -ge 2 ] || usage; deadline=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
case $dpi in
  96) screen=1280x1024 ;;
  192) screen=2560x1600 ;;
  *) usage ;;
esac
[ $# -ge 1 ] || usage
[ -f "$1" ] || { echo "$me: no program at $1" >&2; exit 2; }
# The display: this script again, run by the tests' display starter.
if [ "${GRIDMOOR_DISPLAY_STARTER:-}" != "$PPID" ]; then
  exec "$here/../virtual_display.py" --screen "$screen" -- \
    "$0" --dpi "$dpi" ${templates:+--templates "$templates"} --deadline "$deadline" -- "$@"
fi
program=$(realpath "$1")
shift
for tool in wine wineboot wineserver xdotool timeout python3; do
  command -v "$tool" >/dev/null || {
    echo "$me: $tool is missing (scripts/install-deps windows installs Wine)" >&2
    exit 2
  }
done

root=$(mktemp -d "${TMPDIR:-/tmp}/gridmoor-wine-tests.XXXXXX")
environment=$(python3 "$here/wine_prefix.py" environment "$root") || {
  rm -rf "$root"
  exit 2
}
eval "$environment"

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Xvfb starts the pointer mid-screen, where the test windows open. When the
# prefix's desktop comes up with the program, the pointer is found there
# again after the test main has moved it away, and a test window shows a
# hover; from the corner it stays off them.
xdotool mousemove 0 0

python3 "$here/wine_prefix.py" make --dpi "$dpi" ${templates:+--templates "$templates"} || {
  echo "$me: could not make the Wine prefix" >&2
  exit 2
}

# In the background, so that a TERM from ctest runs the clean-up at once.
status=0
timeout --kill-after=10 "$deadline" wine "$program" "$@" &
wait $! || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "$me: $(basename "$program") still running after $deadline s, stopped" >&2
fi
exit "$status"
