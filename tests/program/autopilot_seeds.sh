#!/usr/bin/env bash
# The autopilot on the endless run, seeds 1..20, headless: one key=value summary line per
# run, and a median distance of at least 2,000 m, so the tiles can be ridden through.
# Prints the distance distribution. Usage: autopilot_seeds.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
cap=36000 # ten minutes of riding at 60 frames per second

distances=()
for seed in $(seq 1 20); do
  line=$("$game" --headless --autopilot --scene 7 --seed "$seed" --frames "$cap" --save "$tmp/s$seed.db" 2>/dev/null | tail -n 1)
  [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || fail "seed $seed: not one line: $line"
  for key in seed frames distance_m score coins end frame_us_mean frame_us_worst; do
    grep -Eq "(^| )$key=[^ ]+" <<<"$line" || fail "seed $seed: no $key in: $line"
  done
  grep -Eq "(^| )seed=$seed( |$)" <<<"$line" || fail "seed $seed: wrong seed in: $line"
  grep -Eq "(^| )end=(crash|fall|gameover|frames)( |$)" <<<"$line" || fail "seed $seed: bad end in: $line"
  d=$(sed -E 's/.*distance_m=([0-9]+).*/\1/' <<<"$line")
  echo "$line"
  distances+=("$d")
done

sorted=$(printf '%s\n' "${distances[@]}" | sort -n)
pick() { sed -n "${1}p" <<<"$sorted"; }
median=$(( ($(pick 10) + $(pick 11)) / 2 ))
echo "distance_m over seeds 1..20: min=$(pick 1) q1=$(( ($(pick 5) + $(pick 6)) / 2 )) median=$median" \
     "q3=$(( ($(pick 15) + $(pick 16)) / 2 )) max=$(pick 20)"
echo "sorted: $(tr '\n' ' ' <<<"$sorted")"
[ "$median" -ge 2000 ] || fail "median distance $median m is under 2000 m"
echo "autopilot seeds passed"
