#!/usr/bin/env bash
# The headless cost of a frame, autopilot included: the arena (scene 9) against the endless
# run (scene 7), for one or more builds in alternating rounds on one pinned core, so that a
# busy machine moves every build alike. Prints each build's median frame_us_mean over the
# rounds, by scene, and the arena's share of the endless run's.
#   bench/headless_cost.sh ROUNDS build/nitrorider [OTHER_BUILD ...]
# NITRO_CORE (default 0) is the core; NITRO_SEEDS (default "1 2 3") the seeds of each scene.
set -euo pipefail
rounds=$1
shift
seeds=${NITRO_SEEDS:-"1 2 3"}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
for round in $(seq "$rounds"); do
  n=0
  for game in "$@"; do
    n=$((n + 1))
    for scene in 9 7; do
      for seed in $seeds; do
        line=$(taskset -c "${NITRO_CORE:-0}" "$game" --headless --autopilot --scene "$scene" --seed "$seed" \
          --save "$tmp/s.db" 2>/dev/null | tail -n 1)
        rm -f "$tmp"/s.db*
        us=${line##*frame_us_mean=}
        echo "$n $scene ${us%% *}" >>"$tmp/times"
      done
    done
  done
done
n=0
for game in "$@"; do
  n=$((n + 1))
  arena=$(awk -v n=$n '$1 == n && $2 == 9 {print $3}' "$tmp/times" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}')
  endless=$(awk -v n=$n '$1 == n && $2 == 7 {print $3}' "$tmp/times" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}')
  awk -v g="$game" -v a="$arena" -v e="$endless" \
    'BEGIN {printf "headless_cost %s arena_us=%.1f endless_us=%.1f arena_over_endless=%.2f\n", g, a, e, a / e}'
done
