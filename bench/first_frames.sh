#!/usr/bin/env bash
# The first frames against the rest: --bench-render of a scene reports its first frame and
# its slowest later one beside the median, so a frame that waits for the GL's shader
# compiler (a software GL compiles a program's variants at their first draw) shows as a
# ratio to the median. Rounds alternate the programs (and scenes) on the same cores, so a
# second program (an older build) is measured alike.
# Usage: bench/first_frames.sh [rounds] [program] [other-program]
#   NITRO_CORES (default 0,1) picks the cores; NITRO_SCENES (default "0 7") the scenes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
programs=("${2:-$root/build/nitrorider}")
[ $# -ge 3 ] && programs+=("$3")
cores=${NITRO_CORES:-0,1}
scenes=${NITRO_SCENES:-0 7}
frames=${NITRO_BENCH_FRAMES:-120}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
spread() { sort -n | awk '{a[NR]=$1} END {printf "%s-%s", a[1], a[NR]}'; }
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }

for _ in $(seq "$rounds"); do
  for p in "${!programs[@]}"; do
    for scene in $scenes; do
      taskset -c "$cores" "${programs[$p]}" --scene "$scene" --bench-render "$frames" --save "$tmp/save$p.db" \
        2>/dev/null | grep '^bench_render' >>"$tmp/p$p-s$scene"
      # Each round's first frame over that round's median.
      tail -n 1 "$tmp/p$p-s$scene" | awk '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%.2f %.2f\n", v["first_ms"] / v["median_ms"], v["worst_later_ms"] / v["median_ms"] }' \
        >>"$tmp/r$p-s$scene"
    done
  done
done
for p in "${!programs[@]}"; do
  for scene in $scenes; do
    f=$tmp/p$p-s$scene r=$tmp/r$p-s$scene
    printf 'first_frames program=%s scene=%s cores=%s median_ms=%s first_ms=%s (%s) worst_later_ms=%s ' \
      "${programs[$p]}" "$scene" "$cores" "$(field median_ms <"$f" | median)" "$(field first_ms <"$f" | median)" \
      "$(field first_ms <"$f" | spread)" "$(field worst_later_ms <"$f" | median)"
    printf 'first_over_median=%s (%s) worst_later_over_median=%s (%s) rounds=%d (target: none over 2)\n' \
      "$(awk '{print $1}' "$r" | median)" "$(awk '{print $1}' "$r" | spread)" \
      "$(awk '{print $2}' "$r" | median)" "$(awk '{print $2}' "$r" | spread)" "$rounds"
  done
done
