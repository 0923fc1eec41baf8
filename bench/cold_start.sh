#!/usr/bin/env bash
# Cold start: time from launching a program to its first presented frame under Xvfb, for
# the game (main menu) and for a bare SDL2 + OpenGL program, measured the same way in one
# run: each prints the wall-clock time of its first presented frame (NITRO_FIRST_FRAME=1
# makes the game do it). Scene-load times are in the benchmarks binary (SceneLoad).
# Further game programs (older builds, say) are launched in the same rounds, in turn, so
# before and after are measured alike. NITRO_CORES (e.g. 0,1) runs every launch, and the
# X server, on those cores only.
# The floor is measured in the same rounds: the bare program that first compiles and draws
# once with the game's five programs, and with the two fewest a menu could draw with
# (bench/coldstart/programs_first_frame.cpp); no start-up of the game can be quicker.
# Usage: bench/cold_start.sh [build-dir] [runs] [other-game-program...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
games=("$build/nitrorider")
[ $# -ge 3 ] && games+=("${@:3}")
bare=$build/bench/bare_first_frame
floor=$build/bench/programs_first_frame
for p in "${games[@]}" "$bare" "$floor"; do
  [ -x "$p" ] || { echo "build first: $p is needed" >&2; exit 1; }
done
pin=()
[ -n "${NITRO_CORES:-}" ] && pin=(taskset -c "$NITRO_CORES")
tmp=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$tmp"' EXIT
display=:$((90 + RANDOM % 100))
"${pin[@]}" Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# Milliseconds from launch to the first presented frame of one run of "$@".
first_frame_ms() {
  local start end
  start=$(date +%s%N)
  end=$("${pin[@]}" "$@" 2>/dev/null | sed -n 's/.*first_frame_ns=\([0-9]*\).*/\1/p' | head -n 1)
  [ -n "$end" ] || { echo "no first_frame_ns from $1" >&2; return 1; }
  echo $(( (end - start) / 1000 ))
}
game_ms() { first_frame_ms env NITRO_FIRST_FRAME=1 "$1" --scene 0 --frames 1 --save "$tmp/save.db"; }
floor_ms() { first_frame_ms env NITRO_FLOOR_PROGRAMS="$1" "$floor"; }
floors=(5 2)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
spread() { sort -n | awk '{a[NR]=$1} END {printf "%d-%d", a[1], a[NR]}'; }

# Warm the file cache once for each, then measure alternately.
first_frame_ms "$bare" >/dev/null
for g in "${!games[@]}"; do game_ms "${games[$g]}" >/dev/null; : >"$tmp/game$g"; done
for n in "${floors[@]}"; do floor_ms "$n" >/dev/null; : >"$tmp/floor$n"; done
: >"$tmp/bare"
for _ in $(seq "$runs"); do
  first_frame_ms "$bare" >>"$tmp/bare"
  for g in "${!games[@]}"; do game_ms "${games[$g]}" >>"$tmp/game$g"; done
  for n in "${floors[@]}"; do floor_ms "$n" >>"$tmp/floor$n"; done
done
b=$(median <"$tmp/bare")
for g in "${!games[@]}"; do
  m=$(median <"$tmp/game$g")
  awk -v b="$b" -v g="$m" -v p="${games[$g]}" -v c="${NITRO_CORES:-all}" -v bs="$(spread <"$tmp/bare")" \
    -v gs="$(spread <"$tmp/game$g")" -v n="$runs" 'BEGIN {
      printf "cold_start program=%s cores=%s bare_us=%d (%s) game_us=%d (%s) ratio=%.2f runs=%d (target <= 1.2 on 2 cores, 1.1 on 5)\n",
             p, c, b, bs, g, gs, g / b, n }'
done
for n in "${floors[@]}"; do
  awk -v b="$b" -v f="$(median <"$tmp/floor$n")" -v n="$n" -v c="${NITRO_CORES:-all}" -v fs="$(spread <"$tmp/floor$n")" \
    'BEGIN { printf "cold_start_floor programs=%d cores=%s floor_us=%d (%s) ratio=%.2f\n", n, c, f, fs, f / b }'
done
