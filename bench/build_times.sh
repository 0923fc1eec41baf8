#!/usr/bin/env bash
# Build times: a clean build of a checkout (wall and CPU seconds, steps), its slowest
# files, then for each header given the files rebuilt when it is touched and how long
# that takes. ccache is off throughout, so every figure is the compiler's own work.
# Usage: bench/build_times.sh [source-dir [build-dir [header...]]]
#   source-dir defaults to this checkout (another one, an older commit's say, measures
#   that); build-dir to source-dir/build-times (it is wiped);
#   headers to engine/core/GameObject.h engine/core/Scene.h engine/core/Math.h.
#   JOBS=N sets the build's jobs (default 5). Say the machine's load with the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$(cd "${1:-$root}" && pwd)
build=${2:-$src/build-times}
shift $(($# > 2 ? 2 : $#))
headers=("$@")
[ ${#headers[@]} -gt 0 ] || headers=(engine/core/GameObject.h engine/core/Scene.h engine/core/Math.h)
jobs=${JOBS:-5}
export CCACHE_DISABLE=1
times=$(mktemp)
log=$(mktemp)
trap 'rm -f "$times" "$log"' EXIT

# Runs ninja in the build, printing "files=N steps=M wall=S cpu=S" (N: C++ files compiled).
timed_build() {
  /usr/bin/env time -o "$times" -f '%e %U %S' ninja -C "$build" -j "$jobs" >"$log"
  local files steps
  files=$(grep -c 'Building CXX' "$log" || true)
  steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n1 | tr -d '[]' | cut -d/ -f2)
  awk -v n="$files" -v m="${steps:-0}" '{ printf "files=%d steps=%d wall=%.1f cpu=%.1f", n, m, $1, $2 + $3 }' "$times"
}

rm -rf "$build"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "clean $(timed_build) load=$(cut -d' ' -f1 /proc/loadavg)"
echo "slowest files (s):"
awk 'NR > 1 && $4 ~ /\.o$/ { printf "  %5.1f %s\n", ($2 - $1) / 1000, $4 }' "$build/.ninja_log" | sort -rn | head -5
for h in "${headers[@]}"; do
  touch "$src/$h"
  echo "touch $h $(timed_build) load=$(cut -d' ' -f1 /proc/loadavg)"
done
