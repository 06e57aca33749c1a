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
. "$(dirname "$0")/common.sh"

entry=$source/data/example.gridmoor.Gridmoor.desktop.in
id=$(basename "$entry" .desktop.in)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] || fail "the menu entry names no StartupWMClass"

work=$(mktemp -d)
xvfb=
player=
cleanup() {
  local pid
  for pid in $player $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number and writes it once it takes
# connections, so nothing races the tests running beside this one.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb=$!
read -r display <"$work/displayfd" || true
[ -n "$display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }

DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 "$game" >"$work/game.log" 2>&1 &
player=$!

# A loaded machine may take long to start the toolkit: wait generously, but
# stop at once if the game has gone.
deadline=$((SECONDS + 120))
window=
until [ -n "$window" ]; do
  kill -0 "$player" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game exited before showing its window"; }
  [ $SECONDS -lt $deadline ] || fail "the game showed no window within 120 s"
  window=$(DISPLAY=":$display" xdotool search --onlyvisible --pid "$player" 2>/dev/null | head -n1) || true
  [ -n "$window" ] || sleep 0.1
done

expected="WM_CLASS(STRING) = \"$id\", \"$startup_class\""
found=$(DISPLAY=":$display" xprop -id "$window" WM_CLASS)
[ "$found" = "$expected" ] || fail "the game window has $found; the menu entry expects $expected"
echo "$found"
