#!/usr/bin/env bash
# The menu's frame time against the endless run's, on two cores of a software GL, in one
# run: --bench-render of scene 0 and scene 7 taken in turns (the machine may be shared,
# so several rounds and their medians). Every run starts from a new save, so each round
# shows the same screens (a reused one counts launches and soon opens the rate prompt).
# With a second program (an older build), its two scenes are taken in the same rounds, so
# before and after are measured alike. NITRO_SCENES picks other scenes (e.g. "0 1 2 3 4 5
# 6 7 9" for every play scene).
# Usage: bench/menu_render.sh [rounds] [program] [other-program]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
programs=("${2:-$root/build/nitrorider}")
[ $# -ge 3 ] && programs+=("$3")
frames=${NITRO_BENCH_FRAMES:-600}
read -r -a scenes <<<"${NITRO_SCENES:-0 7}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }

for _ in $(seq "$rounds"); do
  for p in "${!programs[@]}"; do
    for scene in "${scenes[@]}"; do
      rm -f "$tmp/save$p.db"*
      taskset -c 0,1 "${programs[$p]}" --scene "$scene" --bench-render "$frames" --save "$tmp/save$p.db" 2>/dev/null |
        grep '^bench_render' >>"$tmp/p$p-s$scene"
    done
  done
done
for p in "${!programs[@]}"; do
  for scene in "${scenes[@]}"; do
    f=$tmp/p$p-s$scene
    printf 'menu_render program=%s scene=%d median_ms=%s p99_ms=%s draw_calls=%s ui_draw_calls=%s rounds=%d\n' \
      "${programs[$p]}" "$scene" "$(field median_ms <"$f" | median)" "$(field p99_ms <"$f" | median)" \
      "$(field draw_calls <"$f" | median)" "$(field ui_draw_calls <"$f" | median)" "$rounds"
  done
done
