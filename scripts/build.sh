#!/usr/bin/env bash
# Configures (once) and builds the game and its tests.
# Usage: scripts/build.sh [build-dir [target...]]   (no target: everything)
# NITRO_JOBS caps the parallel compile jobs (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ $# -gt 0 ] && shift
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${NITRO_JOBS:-$(nproc)}" "${targets[@]}"
