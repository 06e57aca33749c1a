#!/usr/bin/env bash
# Runs a test program built for Windows under Wine and exits with its status:
#
#   tests/windows/run-under-wine.sh PROGRAM.exe [ARGUMENTS...]
#
# The program gets a Wine prefix of its own and a virtual display of its own
# (Xvfb, 1280 x 1024 at 96 DPI), so runs side by side never share a
# wineserver or a screen. Everything made here goes on exit, whatever the
# outcome: the prefix's processes, the display and the folder.
set -euo pipefail

me=run-under-wine
if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
fi
[ -f "$1" ] || { echo "$me: no program at $1" >&2; exit 2; }
# The display: this script again, run by the tests' display starter.
if [ "${GRIDMOOR_DISPLAY_STARTER:-}" != "$PPID" ]; then
  exec "$(dirname "$0")/../virtual_display.py" --screen 1280x1024 -- "$0" "$@"
fi
program=$(realpath "$1")
shift
for tool in wine wineboot wineserver timeout; do
  command -v "$tool" >/dev/null || {
    echo "$me: $tool is missing (scripts/install-deps windows installs Wine)" >&2
    exit 2
  }
done
# Below ctest's own limit, so that a hung program still gets cleaned up here.
deadline=${GRIDMOOR_WINE_DEADLINE:-1740}

root=$(mktemp -d "${TMPDIR:-/tmp}/gridmoor-wine-tests.XXXXXX")
export WINEPREFIX=$root/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko prompts, and nothing mirrored into the host's menus.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
export HOME=$root/home XDG_DATA_HOME=$root/home/.local/share XDG_CONFIG_HOME=$root/home/.config
export XDG_CACHE_HOME=$root/home/.cache
mkdir -p "$HOME"

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

if ! wineboot -i >"$root/wineboot.log" 2>&1; then
  cat "$root/wineboot.log" >&2
  echo "$me: wineboot could not make the prefix" >&2
  exit 2
fi
# A new prefix is at 96 DPI already; say so, since the tests' pictures
# depend on it.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1 || {
  echo "$me: could not set the prefix's DPI" >&2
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
