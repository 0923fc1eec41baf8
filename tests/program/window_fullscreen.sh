#!/usr/bin/env bash
# F11 and a resize in a real X window (a private 1280x720 Xvfb): from an 800x600 window,
# F11 covers the screen and the interface is laid out for 1280x720; a second F11 brings
# back 800x600 and the layout follows; a resize by the window system is followed too.
# The window's real size (xwininfo) and the interface's screen (the state lines) must
# agree each time. Run without a window manager, then with openbox when it is installed.
# Usage: window_fullscreen.sh path/to/nitrorider
set -euo pipefail
game=$1
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh --test)"; exit 77; }
done
tmp=$(mktemp -d)
xvfb="" gamepid="" wm=""
stop() { # ends the processes this script started, by their ids
  for pid in $gamepid $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  gamepid="" wm="" xvfb=""
}
trap 'stop; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
fail() {
  echo "FAIL ($mode): $*" >&2
  tail -2 "$tmp/out" >&2 || true
  cat "$tmp/err" >&2 || true
  exit 1
}

last_screen() { tail -n 1 "$tmp/out" | tr ' ' '\n' | sed -n 's/^screen=//p'; }
frame_now() { tail -n 1 "$tmp/out" | tr ' ' '\n' | sed -n 's/^frame=//p'; }
window_size() { xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
# Waits until the window and the interface both have size $1 (a few frames on).
expect_size() {
  local seen=""
  for _ in $(seq 100); do
    local f0
    f0=$(frame_now)
    sleep 0.1
    [ "$(frame_now)" -gt "$f0" ] || continue
    seen="window $(window_size), interface $(last_screen)"
    [ "$(window_size)" = "$1" ] && [ "$(last_screen)" = "$1" ] && return 0
  done
  fail "$2: wanted $1, got $seen"
}

round_trip() {
  mode=$1
  # A file of its own each round: the last round's number must not be read for this one's.
  local display=$tmp/display-${mode// /-}
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$display" 2>/dev/null && break; sleep 0.1; done
  grep -q '^[0-9][0-9]*$' "$display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$display")"
  if [ "$mode" = openbox ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
  fi
  : >"$tmp/out"
  NITRO_STATE_LINES=1 SDL_AUDIODRIVER=dummy "$game" --save "$tmp/s.db" --scene 0 --windowed 800x600 \
    >"$tmp/out" 2>"$tmp/err" &
  gamepid=$!
  wid=$(timeout 30 xdotool search --sync --name '^nitrorider$' | head -1) || fail "no window appeared"
  for _ in $(seq 300); do [ -n "$(frame_now)" ] && break; sleep 0.1; done
  expect_size 800x600 "the window as opened"
  xdotool key --window "$wid" F11
  expect_size 1280x720 "after F11"
  xdotool key --window "$wid" F11
  expect_size 800x600 "after the second F11"
  xdotool windowsize "$wid" 1000 500
  expect_size 1000x500 "after a resize"
  xdotool key --window "$wid" F11
  expect_size 1280x720 "after F11 from the resized window"
  xdotool key --window "$wid" F11
  expect_size 1000x500 "back from the resized window's fullscreen"
  echo "$mode: 800x600 -> F11 1280x720 -> 800x600 -> 1000x500 -> F11 1280x720 -> 1000x500"
  stop
}

round_trip "no window manager"
if command -v openbox >/dev/null && command -v xprop >/dev/null; then
  round_trip openbox
else
  echo "openbox is not installed: checked without a window manager only"
fi
echo "window fullscreen checks passed"
