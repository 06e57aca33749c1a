#!/bin/sh
# Runs a command while openbox manages the display, as on a player's desktop:
# there the title bar and borders arrive only after a window is shown.
set -u
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
tries=0
while [ ! -e "$ready" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 $wm 2>/dev/null; then
    echo "openbox did not start" >&2
    kill $wm 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
rm -f "$ready"
GRIDMOOR_WINDOW_MANAGER=openbox "$@"
status=$?
kill $wm
wait $wm 2>/dev/null
exit $status
