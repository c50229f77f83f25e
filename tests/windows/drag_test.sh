#!/usr/bin/env bash
# A drag of the banner of mevo.exe under Wine with the X server's own
# pointer, as a person's mouse: the window moves by the drag's distance and
# keeps its size; then a click of the close hotspot ends it with status 0.
#   drag_test.sh mevo.exe    (DISPLAY: an X server without a window manager)
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
"$HERE/wine-run" "$1" &
mevo=$!
trap 'kill $mevo 2>/dev/null; wait $mevo 2>/dev/null' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# The program's window: Wine's X window for it, not its 1x1 helpers.
window=""
for _ in $(seq 300); do
  for id in $(xdotool search --onlyvisible --classname 'mevo.exe' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -gt 100 ] && window=$id
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "mevo.exe shows no window"

eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y width=$WIDTH height=$HEIGHT
# A point of the banner, clear of the hotspots.
xdotool mousemove $((left + 100)) $((top + 60))
sleep 0.3
xdotool mousedown 1
# The system's move loop starts once the press is handed to it.
sleep 0.5
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((left + 100 + 10 * step)) $((top + 60 + 5 * step))
  sleep 0.05
done
xdotool mouseup 1

for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" -ne "$left" ] && break
  sleep 0.05
done
[ "$X" -eq $((left + 80)) ] && [ "$Y" -eq $((top + 40)) ] ||
  fail "the window went from $left,$top to $X,$Y, not by 80,40"
[ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] ||
  fail "the window changed its size to ${WIDTH}x$HEIGHT"

# The close hotspot, 885, 8; 30 x 29 in the client area, which begins 4 px
# inside the window's outer corner (the X window may leave out the frame).
inset=$(( (935 - WIDTH) / 2 ))
xdotool mousemove $((X + 4 - inset + 895)) $((Y + 4 - inset + 12)) click 1
for _ in $(seq 100); do
  kill -0 $mevo 2>/dev/null || break
  sleep 0.1
done
kill -0 $mevo 2>/dev/null && fail "a click of the close hotspot left the program running"
wait $mevo
status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "drag and close: 1 passed, 0 failed"
