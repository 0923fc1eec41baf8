#!/usr/bin/env bash
# Every mode's headless summary line for a range of seeds, one line a run, sorted by scene
# and seed, with the frame timings cut off: what a change that must not alter how the game
# plays is held against (levels 1..6, endless 7 and 8, arena 9, road workshop 10). Each run
# has a throwaway save of its own.
#   bench/mode_summaries.sh build/nitrorider [FIRST_SEED LAST_SEED] > before.txt
#   ... change, rebuild ... ; bench/mode_summaries.sh build/nitrorider | diff before.txt -
# NITRO_JOBS (default 5) runs that many at once; NITRO_SCENES overrides the scene list;
# NITRO_BASE_SAVE names a save every run starts from a copy of (a save holding best runs
# races their ghosts).
set -euo pipefail
game=$(realpath "$1")
first=${2:-1}
last=${3:-20}
scenes=${NITRO_SCENES:-"1 2 3 4 5 6 7 8 9 10"}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
for scene in $scenes; do
  for seed in $(seq "$first" "$last"); do echo "$scene $seed"; done
done | xargs -P "${NITRO_JOBS:-5}" -n 2 sh -c '
  [ -n "'"${NITRO_BASE_SAVE:-}"'" ] && cp "'"${NITRO_BASE_SAVE:-}"'" "'"$tmp"'/s$1-$2.db"
  line=$("$0" --headless --autopilot --scene "$1" --seed "$2" --save "'"$tmp"'/s$1-$2.db" 2>/dev/null | tail -n 1)
  printf "%s\n" "${line%% frame_us_mean=*}"' "$game" |
  sort -t' ' -k2,2V -k1,1V
