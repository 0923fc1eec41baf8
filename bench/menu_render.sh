#!/usr/bin/env bash
# The menu's frame time against the endless run's, on two cores of a software GL, in one
# run: --bench-render of scene 0 and scene 7 taken in turns (the machine may be shared,
# so several rounds and their medians). Every run starts from a new save, so each round
# shows the same screens (a reused one counts launches and soon opens the rate prompt).
# With a second program (an older build), its two scenes are taken in the same rounds, so
# before and after are measured alike. NITRO_SCENES picks other scenes (e.g. "0 1 2 3 4 5
# 6 7 9" for every play scene).
#
# How even the frames are: each line also gives the slowest of every hundred frames (p99)
# over the median, the median of the rounds' own ratios. NITRO_CORES="0,1 0-4" takes each
# set of cores in the same rounds (the GL's rasterizer threads, LP_NUM_THREADS, as many as
# the set's cores); NITRO_BASE_SAVE=SAVE starts every run from a copy of that save instead
# of a new one (a played save: the arena then rides its match from the count-down instead
# of standing behind its first-run tutorial); NITRO_WINDOW (default 1280x720) sets the size.
# Usage: bench/menu_render.sh [rounds] [program] [other-program]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
programs=("${2:-$root/build/nitrorider}")
[ $# -ge 3 ] && programs+=("$3")
frames=${NITRO_BENCH_FRAMES:-600}
read -r -a scenes <<<"${NITRO_SCENES:-0 7}"
read -r -a core_sets <<<"${NITRO_CORES:-0,1}"
window=${NITRO_WINDOW:-1280x720}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }
# How many cores a taskset list names ("0,1" 2, "0-4" 5).
count_cores() { tr ',' '\n' <<<"$1" | awk -F- '{n += NF == 2 ? $2 - $1 + 1 : 1} END {print n}'; }

for _ in $(seq "$rounds"); do
  for cores in "${core_sets[@]}"; do
    for p in "${!programs[@]}"; do
      for scene in "${scenes[@]}"; do
        rm -f "$tmp/save$p.db"*
        [ -n "${NITRO_BASE_SAVE:-}" ] && cp "$NITRO_BASE_SAVE" "$tmp/save$p.db"
        out=$tmp/p$p-s$scene-c$cores
        LP_NUM_THREADS=$(count_cores "$cores") taskset -c "$cores" "${programs[$p]}" --scene "$scene" \
          --bench-render "$frames" --windowed "$window" --save "$tmp/save$p.db" 2>/dev/null |
          grep '^bench_render' >>"$out"
        tail -n 1 "$out" | awk '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
          printf "%.2f\n", v["p99_ms"] / v["median_ms"] }' >>"$out.ratio"
      done
    done
  done
done
for cores in "${core_sets[@]}"; do
  for p in "${!programs[@]}"; do
    for scene in "${scenes[@]}"; do
      f=$tmp/p$p-s$scene-c$cores
      printf 'menu_render program=%s scene=%d median_ms=%s p99_ms=%s draw_calls=%s ui_draw_calls=%s rounds=%d ' \
        "${programs[$p]}" "$scene" "$(field median_ms <"$f" | median)" "$(field p99_ms <"$f" | median)" \
        "$(field draw_calls <"$f" | median)" "$(field ui_draw_calls <"$f" | median)" "$rounds"
      printf 'cores=%s scene_draw_calls=%s p99_over_median=%s\n' "$cores" "$(field scene_draw_calls <"$f" | median)" \
        "$(median <"$f.ratio")"
    done
  done
done
