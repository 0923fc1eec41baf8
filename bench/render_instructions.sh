#!/usr/bin/env bash
# Instructions per rendered frame on a software GL (llvmpipe rasterising on the calling
# thread), under callgrind: steady where wall time on a shared machine is not. Two runs
# of --bench-render (a few frames and a few more); the difference over the extra frames
# gives the frame as a whole, the 3D view (SceneRenderer::render) and the interface
# (ImGuiLayer::render, which flushes its own draws). About two minutes a scene.
# Usage: bench/render_instructions.sh [scene] [program]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scene=${1:-0}
program=${2:-$root/build/nitrorider}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LP_NUM_THREADS=0 SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
few=2 more=5
for n in $few $more; do
  valgrind --tool=callgrind --callgrind-out-file="$tmp/cg$n" "$program" --scene "$scene" --bench-render "$n" \
    --save "$tmp/save$n.db" >"$tmp/log$n" 2>&1 &
done
wait
inclusive() { callgrind_annotate --inclusive=yes "$tmp/cg$1" 2>/dev/null | grep -m1 "$2" | awk '{gsub(",", "", $1); print $1}'; }
per_frame() { echo $(( ($(inclusive $more "$1") - $(inclusive $few "$1")) / (more - few) / 1000000 )); }
echo "render_instructions scene=$scene frame_Minstr=$(per_frame 'app::runWindowed') scene_Minstr=$(per_frame 'SceneRenderer::render(') ui_Minstr=$(per_frame 'ImGuiLayer::render()')"
