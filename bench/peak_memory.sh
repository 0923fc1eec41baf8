#!/usr/bin/env bash
# Resident memory over a window run with the autopilot: for each scene (default the arena, 9,
# whose matches follow one another, and the endless run, 7) its high-water mark (VmHWM) and
# resident size (VmRSS) every few seconds, then each scene's peak and its resident range,
# so a transient peak between two matches shows as the gap between them. The scenes run at
# the same time, each on cores of its own, with the software GL on two threads.
#   bench/peak_memory.sh [program] [seconds]
# NITRO_SCENES (default "9 7") and NITRO_CORE_SETS (default "5,6 7,8", one per scene).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/nitrorider}
seconds=${2:-180}
read -r -a scenes <<<"${NITRO_SCENES:-9 7}"
read -r -a cores <<<"${NITRO_CORE_SETS:-5,6 7,8}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
watch() { # scene cores
  taskset -c "$2" "$program" --scene "$1" --autopilot --save "$tmp/s$1.db" >/dev/null 2>&1 &
  local pid=$! step=5
  for _ in $(seq $((seconds / step))); do
    sleep "$step"
    awk '/VmHWM|VmRSS/ {v[$1] = $2} END {print v["VmHWM:"], v["VmRSS:"]}' "/proc/$pid/status" >>"$tmp/m$1"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
for i in "${!scenes[@]}"; do watch "${scenes[$i]}" "${cores[$i]}" & done
wait
for s in "${scenes[@]}"; do
  awk -v s="$s" 'NR == 1 {lo = $2; hi = $2} {if ($1 > peak) peak = $1; if ($2 < lo) lo = $2; if ($2 > hi) hi = $2}
    END {printf "peak_memory scene=%s peak_mb=%.1f resident_mb=%.1f-%.1f samples=%d\n", s, peak / 1024, lo / 1024, hi / 1024, NR}' \
    "$tmp/m$s"
done
