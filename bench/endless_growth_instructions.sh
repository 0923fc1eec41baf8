#!/usr/bin/env bash
# bench/endless_growth.sh in instructions (valgrind's callgrind), which a busy machine does
# not move: for each seed, one endless run's instructions a frame over the first minute,
# over the rest of the run and over the frames past 10 km, from the totals of runs cut
# short with --frames (the start-up, a run of one frame, taken off), and their ratios.
#   bench/endless_growth_instructions.sh build/nitrorider [FIRST_FAR_FRAME_BY_SEED ...]
# The frames past 10 km start at the frame given per seed as SEED:FRAME (bench/
# endless_growth.sh finds them; without one a seed reports no such stretch). NITRO_SEEDS
# (default "1 2 3 4 5 6 7 8") are the seeds, NITRO_JOBS (default 4) the runs at once.
set -euo pipefail
game=$(realpath "$1")
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
declare -A far
for pair in "$@"; do far[${pair%%:*}]=${pair##*:}; done
minute=3600
count() { # seed frames|"" -> "frames instructions"
  local out="$tmp/$1-${2:-all}"
  XDG_DATA_HOME=$out.data valgrind --tool=callgrind --callgrind-out-file=/dev/null "$game" --headless --autopilot \
    --scene 7 --seed "$1" ${2:+--frames "$2"} --save "$out.db" >"$out.line" 2>"$out.err"
  echo "$(tail -n 1 "$out.line" | sed -E 's/.* frames=([0-9]+) .*/\1/') $(awk '/Collected/ {print $4}' "$out.err")"
}
export -f count
export game tmp
jobs=()
for seed in ${NITRO_SEEDS:-1 2 3 4 5 6 7 8}; do
  for frames in 1 $minute "" ${far[$seed]:-}; do jobs+=("$seed ${frames:-all}"); done
done
printf '%s\n' "${jobs[@]}" | xargs -P "${NITRO_JOBS:-4}" -n 2 bash -c \
  'f=$2; [ "$f" = all ] && f=; echo "$1 $2 $(count "$1" "$f")" >>"$tmp/counts"' _
for seed in ${NITRO_SEEDS:-1 2 3 4 5 6 7 8}; do
  awk -v s="$seed" -v m="$minute" -v f="${far[$seed]:-0}" '$1 == s {n[$2] = $3; i[$2] = $4}
    END {
      start = i[1]; first = (i[m] - start) / (m - 1); after = (i["all"] - i[m]) / (n["all"] - m)
      line = sprintf("endless_growth_instructions seed=%s frames=%d first_min_per_frame=%.0f after_over_first=%.3f",
                     s, n["all"], first, after / first)
      if (f > 0) line = line sprintf(" far_frames=%d far_over_first=%.3f", n["all"] - f,
                                     (i["all"] - i[f]) / (n["all"] - f) / first)
      print line
    }' "$tmp/counts"
done
