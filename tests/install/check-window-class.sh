#!/usr/bin/env bash
# Starts the game on a virtual display of its own and reads its window's
# WM_CLASS with xprop: the instance must be the menu entry's id (its file
# name, which is also the app id GTK gives the window on Wayland) and the
# class the entry's StartupWMClass, so that a shell matching by either one
# ties the window to the entry and shows its name and icon.
#
#   check-window-class.sh <game> <source dir>
set -euo pipefail
game=$1 source=$2
# The display: this script again, run by the tests' display starter.
if [ "${GRIDMOOR_DISPLAY_STARTER:-}" != "$PPID" ]; then
  exec "$(dirname "$0")/../virtual_display.py" -- "$0" "$@"
fi
. "$(dirname "$0")/common.sh"

entry=$source/data/example.gridmoor.Gridmoor.desktop.in
id=$(basename "$entry" .desktop.in)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] || fail "the menu entry names no StartupWMClass"

work=$(mktemp -d)
player=
cleanup() {
  if [ -n "$player" ]; then
    kill "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

NO_AT_BRIDGE=1 "$game" >"$work/game.log" 2>&1 &
player=$!

# A loaded machine may take long to start the toolkit: wait generously, but
# stop at once if the game has gone.
deadline=$((SECONDS + 120))
window=
until [ -n "$window" ]; do
  kill -0 "$player" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game exited before showing its window"; }
  [ $SECONDS -lt $deadline ] || fail "the game showed no window within 120 s"
  window=$(xdotool search --onlyvisible --pid "$player" 2>/dev/null | head -n1) || true
  [ -n "$window" ] || sleep 0.1
done

expected="WM_CLASS(STRING) = \"$id\", \"$startup_class\""
found=$(xprop -id "$window" WM_CLASS)
[ "$found" = "$expected" ] || fail "the game window has $found; the menu entry expects $expected"
echo "$found"
