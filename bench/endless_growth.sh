#!/usr/bin/env bash
# How the cost of a frame moves within one endless run (scene 7, headless autopilot, from
# its start to its crash), for one or more builds in alternating rounds on one pinned core.
# A run rides the same for the same seed, so the frames of one stretch cost the difference
# of two runs' totals (frames x frame_us_mean): the first minute (--frames 3600), the rest
# of the run, and the frames past 10 km (from the first frame past it, found once with the
# first build). Prints, per build and seed, the medians over the rounds of the first
# minute's mean and of the later stretches' means over it.
#   bench/endless_growth.sh ROUNDS build/nitrorider [OTHER_BUILD ...]
# NITRO_CORE (default 0) is the core; NITRO_SEEDS (default "1 2 3 4 5 6 7 8") the seeds.
set -euo pipefail
rounds=$1
shift
seeds=${NITRO_SEEDS:-"1 2 3 4 5 6 7 8"}
minute=3600
far_m=10000
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
ride() {                       # game seed [frames]: "frames mean distance"
  local line
  line=$(taskset -c "${NITRO_CORE:-0}" "$1" --headless --autopilot --scene 7 --seed "$2" ${3:+--frames "$3"} \
    --save "$tmp/s.db" 2>/dev/null | tail -n 1)
  rm -f "$tmp"/s.db*
  awk '{for (i = 1; i <= NF; ++i) {split($i, kv, "="); v[kv[1]] = kv[2]} print v["frames"], v["frame_us_mean"], v["distance_m"]}' \
    <<<"$line"
}
# The first frame after which the run is past 10 km (0 for a run that ends before).
first_far_frame() { # game seed frames distance
  [ "$4" -gt "$far_m" ] || {
    echo 0
    return
  }
  local lo=$minute hi=$3 mid
  while [ $((hi - lo)) -gt 1 ]; do
    mid=$(((lo + hi) / 2))
    if [ "$(ride "$1" "$2" "$mid" | awk '{print $3}')" -gt "$far_m" ]; then hi=$mid; else lo=$mid; fi
  done
  echo "$hi"
}
declare -A frames far
for seed in $seeds; do
  read -r n _ d < <(ride "$1" "$seed")
  frames[$seed]=$n
  far[$seed]=$(first_far_frame "$1" "$seed" "$n" "$d")
done
for round in $(seq "$rounds"); do
  g=0
  for game in "$@"; do
    g=$((g + 1))
    for seed in $seeds; do
      read -r _ m1 _ < <(ride "$game" "$seed" "$minute")
      read -r n mn _ < <(ride "$game" "$seed")
      mf=0
      [ "${far[$seed]}" -gt 0 ] && read -r _ mf _ < <(ride "$game" "$seed" "${far[$seed]}")
      echo "$g $seed $m1 $n $mn ${far[$seed]} $mf" >>"$tmp/runs"
    done
  done
done
g=0
for game in "$@"; do
  g=$((g + 1))
  for seed in $seeds; do
    awk -v g="$g" -v s="$seed" -v m="$minute" '$1 == g && $2 == s {
        first[++k] = $3
        after[k] = ($5 * $4 - $3 * m) / ($4 - m) / $3
        far[k] = $6 > 0 ? ($5 * $4 - $7 * $6) / ($4 - $6) / $3 : 0
        n = $4; f = $6
      }
      function median(a, k,   i, j, t) {
        for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] < a[i]) {t = a[i]; a[i] = a[j]; a[j] = t}
        return a[int((k + 1) / 2)]
      }
      END {
        line = sprintf("endless_growth build=%d seed=%s frames=%d first_min_us=%.1f after_over_first=%.2f", g, s, n,
                       median(first, k), median(after, k))
        if (f > 0) line = line sprintf(" first_far_frame=%d far_frames=%d far_over_first=%.2f", f, n - f, median(far, k))
        print line
      }' "$tmp/runs"
  done
done
n=0
for game in "$@"; do
  n=$((n + 1))
  echo "endless_growth build=$n is $game"
done
