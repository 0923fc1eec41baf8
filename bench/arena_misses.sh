#!/usr/bin/env bash
# Instructions and cache misses per riding frame of the arena (4 full trails) and of the
# endless run, under callgrind's cache simulation, the autopilot's share left out (the
# benchmark marks what to count). The last-level cache is set to 1 MB, one core's L2 here.
# Both benchmarks run side by side; a few minutes.
# Usage: bench/arena_misses.sh [benchmarks-binary]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/bench/benchmarks}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() { # name filter
  valgrind --tool=callgrind --collect-atstart=no --cache-sim=yes --LL=1048576,16,64 \
    --callgrind-out-file="$tmp/$1" "$program" --benchmark_filter="$2" >"$tmp/$1.log" 2>&1
}
run arena ArenaPaused &
run endless EndlessRidingFor &
wait
# Totals line of callgrind_annotate, each count followed by its share:
# Ir Dr Dw I1mr D1mr D1mw ILmr DLmr DLmw
report() { # name frames
  callgrind_annotate "$tmp/$1" 2>/dev/null | awk -v n="$2" -v name="$1" '/PROGRAM TOTALS/ {
    for (i = 1; i <= NF; ++i) gsub(",", "", $i)
    printf "%s per frame: instr=%.0f I1_misses=%.0f D1_misses=%.0f LL_data_misses=%.1f LL_instr_misses=%.1f\n",
      name, $1 / n, $7 / n, ($9 + $11) / n, ($15 + $17) / n, $13 / n }'
}
report arena 600
report endless 1200
