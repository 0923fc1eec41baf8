#!/usr/bin/env bash
# A run a person rides in a real window at the display's pace replays exactly: an endless
# run in a private Xvfb, steered with real key presses (the arrows, the T and Y test keys),
# paused and resumed with Esc, stopped a moment now and then as a busy machine is, recorded with --record; then the recording is ridden again
# headless. Every window frame's state line says which engine step it showed and where the
# rider was; the replay's line of that step must say the same place.
#   Usage: window_replay.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
. "$(dirname "$0")/lib/xwindow.sh"
trap cleanup EXIT
needs Xvfb xdotool
export XDG_DATA_HOME=$tmp/data
fail() {
  echo "FAIL: $*" >&2
  echo "--- last state lines:" >&2; tail -3 "$tmp/out" >&2 || true
  echo "--- stderr:" >&2; cat "$tmp/err" >&2 || true
  exit 1
}

# A short run first, so the first-run tutorial is behind the rider.
"$game" --headless --save "$tmp/s.db" --scene 7 --frames 10 >/dev/null 2>&1

start_xvfb

NITRO_STATE_LINES=1 SDL_AUDIODRIVER=dummy "$game" --save "$tmp/s.db" --scene 7 --windowed 1280x720 \
  --record "$tmp/run.nrr" >"$tmp/out" 2>"$tmp/err" &
gamepid=$!
wid=$(timeout 30 xdotool search --sync --name '^nitrorider$' | head -1) || fail "no window appeared"

wait_first_frame
wait_frames 20
hold() { # holds key $1 for $2 seconds and at least two frames, then lets a few frames pass
  xdotool keydown --window "$wid" "$1"
  sleep "$2"
  wait_frames 2
  xdotool keyup --window "$wid" "$1"
  wait_frames 4
}
stall() { # stops the game a moment, as a busy machine does: the next frame catches up steps
  kill -STOP "$gamepid"; sleep 0.06; kill -CONT "$gamepid"; wait_frames 3
}
hold Left 0.15
stall
hold t 0.1
hold Right 0.2
stall
xdotool key --window "$wid" Escape # pause
wait_frames 15
xdotool key --window "$wid" Escape # resume
wait_frames 10
hold y 0.1
stall
hold Left 0.1
wait_frames 20
kill "$gamepid" # closing the window ends the run and writes its recording
wait "$gamepid" || true
gamepid=""
[ -s "$tmp/run.nrr" ] || fail "no recording was written"

NITRO_STATE_LINES=1 "$game" --headless --replay "$tmp/run.nrr" >"$tmp/replay" 2>"$tmp/err" || fail "the replay failed"
# step -> "x z" of every state line in the endless run, for the window and the replay.
places() { awk '$1 == "state" && $3 == "scene=7" { x = z = s = ""; for (i = 4; i <= NF; i++) {
  if ($i ~ /^x=/) x = $i; if ($i ~ /^z=/) z = $i; if ($i ~ /^step=/) s = substr($i, 6) }
  if (x != "") print s, x, z }' "$1" | sort -n -k1,1; }
places "$tmp/out" >"$tmp/window.places"
places "$tmp/replay" >"$tmp/replay.places"
shown=$(wc -l <"$tmp/window.places")
[ "$shown" -ge 60 ] || fail "only $shown window frames showed the rider"
# Keys, pause and resume all landed: the rider moved sideways and the world stood still a while.
awk '{ x = substr($2, 3) + 0; if (NR > 1 && (x - px > 0.2 || px - x > 0.2)) moved = 1; px = x } END { exit !moved }' \
  "$tmp/window.places" || fail "the keys never steered the rider"
differ=$(awk 'NR == FNR { at[$1] = $2 " " $3; next }
  !($1 in at) { print "step " $1 ": none in the replay"; exit }
  at[$1] != $2 " " $3 { print "step " $1 ": window " $2 " " $3 ", replay " at[$1]; exit }' \
  "$tmp/replay.places" "$tmp/window.places")
[ -z "$differ" ] || fail "the replay left the window's run at $differ"
still=$(awk '{ if ($3 == pz) n++; else n = 0; if (n > best) best = n; pz = $3 } END { print best + 0 }' "$tmp/window.places")
[ "$still" -ge 8 ] || fail "Esc never paused the run"
multi=$(awk '{ if (NR > 1 && $1 - p > 1) n++; p = $1 } END { print n + 0 }' "$tmp/window.places")
echo "window run of $shown frames ($multi of them ran more than one step, the rest one or none) replayed to the same place at every step"
