#!/usr/bin/env bash
# The game in a real X window (a private Xvfb, no window manager): real key presses sent
# with xdotool steer the rider, as the per-frame state lines show, and a real mouse click
# on the on-screen pause button pauses the run. Usage: window_keys.sh path/to/nitrorider
#
# Starts in the endless run (scene 7) after one short headless run on the same save, so
# the first-run tutorial is already behind the rider. With no scene 7 in the build it
# checks only that the window opens and runs.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
. "$(dirname "$0")/lib/xwindow.sh"
trap cleanup EXIT
needs Xvfb xdotool
export XDG_DATA_HOME=$tmp/data
fail() {
  echo "FAIL: $*" >&2
  echo "--- last state lines:" >&2; tail -5 "$tmp/out" >&2 || true
  echo "--- stderr:" >&2; cat "$tmp/err" >&2 || true
  exit 1
}

scene=0
if "$game" --headless --save "$tmp/s.db" --scene 7 --frames 10 >/dev/null 2>&1; then scene=7; fi

start_xvfb

NITRO_STATE_LINES=1 SDL_AUDIODRIVER=dummy "$game" --save "$tmp/s.db" --scene "$scene" --windowed 1280x720 \
  >"$tmp/out" 2>"$tmp/err" &
gamepid=$!
wid=$(timeout 30 xdotool search --sync --name '^nitrorider$' | head -1) || fail "no window appeared"

wait_first_frame
wait_frames 20
echo "window $wid on $DISPLAY, scene $scene, $(last)"

if [ "$scene" -ne 7 ] || [ -z "$(field x)" ]; then
  echo "no rider in scene $scene: steering not checked"
  exit 0
fi

hold() { # holds key $1 for $2 seconds and at least two frames, then lets a few frames pass
  xdotool keydown --window "$wid" "$1"
  sleep "$2"
  wait_frames 2
  xdotool keyup --window "$wid" "$1"
  wait_frames 3
}
# Left first: the rider starts right of the centre, and the guard rails end a run that
# drifts too far (a slow software-rendered frame can stretch a short hold).
x0=$(field x)
hold Left 0.15
x1=$(field x)
awk -v a="$x0" -v b="$x1" 'BEGIN { exit !(b < a - 0.3) }' || fail "Left did not steer left: x $x0 -> $x1"
hold Right 0.15
x2=$(field x)
awk -v a="$x1" -v b="$x2" 'BEGIN { exit !(b > a + 0.3) }' || fail "Right did not steer right: x $x1 -> $x2"
echo "steering: x $x0 -> $x1 (Left) -> $x2 (Right)"

# The pause button sits in the top-right corner: 64 x 64 reference pixels, 12 in, at 1.6
# screen pixels per reference pixel in a 720-high window.
xdotool mousemove --window "$wid" 1210 70 click 1
wait_frames 5
z0=$(field z)
wait_frames 10
z1=$(field z)
[ "$z0" = "$z1" ] || fail "the run went on after clicking pause: z $z0 -> $z1"
echo "pause click froze the run at z=$z1"
