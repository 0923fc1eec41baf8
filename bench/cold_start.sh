#!/usr/bin/env bash
# Cold start: time from launching a program to its first presented frame under Xvfb, for
# the game (main menu) and for a bare SDL2 + OpenGL program, measured the same way in one
# run: each prints the wall-clock time of its first presented frame (NITRO_FIRST_FRAME=1
# makes the game do it). Scene-load times are in the benchmarks binary (SceneLoad).
# Usage: bench/cold_start.sh [build-dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
game=$build/nitrorider
bare=$build/bench/bare_first_frame
[ -x "$game" ] && [ -x "$bare" ] || { echo "build first: $game and $bare are needed" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$tmp"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# Milliseconds from launch to the first presented frame of one run of "$@".
first_frame_ms() {
  local start end
  start=$(date +%s%N)
  end=$("$@" 2>/dev/null | sed -n 's/.*first_frame_ns=\([0-9]*\).*/\1/p' | head -n 1)
  [ -n "$end" ] || { echo "no first_frame_ns from $1" >&2; return 1; }
  echo $(( (end - start) / 1000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Warm the file cache once for both, then measure alternately.
first_frame_ms "$bare" >/dev/null
first_frame_ms env NITRO_FIRST_FRAME=1 "$game" --scene 0 --frames 1 --save "$tmp/save.db" >/dev/null
: >"$tmp/bare" ; : >"$tmp/game"
for _ in $(seq "$runs"); do
  first_frame_ms "$bare" >>"$tmp/bare"
  first_frame_ms env NITRO_FIRST_FRAME=1 "$game" --scene 0 --frames 1 --save "$tmp/save.db" >>"$tmp/game"
done
b=$(median <"$tmp/bare"); g=$(median <"$tmp/game")
awk -v b="$b" -v g="$g" 'BEGIN { printf "cold_start bare_us=%d game_us=%d ratio=%.2f (target <= 1.30)\n", b, g, g / b }'
