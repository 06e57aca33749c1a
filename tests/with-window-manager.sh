#!/bin/sh
# Runs a command while openbox manages the display, as on a player's desktop:
# there the title bar and borders arrive only after a window is shown.
# The display is a virtual one of its own: on a display shared with tests
# running in parallel, openbox would manage their windows too.
set -u
work=$(mktemp -d)
xvfb=
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server picks a free display number itself and writes it once it takes
# connections, so nothing here races other servers for a number. -noreset
# keeps it from dropping connections when its last client goes.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
  3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb=$!
read -r display <"$work/displayfd"
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
export GDK_BACKEND=x11

openbox --sm-disable --startup "touch $work/ready" >/dev/null 2>&1 &
wm=$!
tries=0
while [ ! -e "$work/ready" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox did not start" >&2
    exit 1
  fi
  sleep 0.05
done

GRIDMOOR_WINDOW_MANAGER=openbox "$@"
