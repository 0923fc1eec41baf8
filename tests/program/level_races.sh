#!/usr/bin/env bash
# The level autopilot, headless, on every level 1..6 and seeds 1..5: one summary line per
# race, a win every time (each course can be won), and the same line again for the same
# seed. Usage: level_races.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
strip() { sed -E 's/ frame_us_mean=[^ ]+ frame_us_worst=[^ ]+$//' <<<"$1"; }

for level in 1 2 3 4 5 6; do
  for seed in 1 2 3 4 5; do
    line=$("$game" --headless --autopilot --scene "$level" --seed "$seed" --save "$tmp/s$level$seed.db" 2>/dev/null | tail -n 1)
    [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || fail "level $level seed $seed: not one line: $line"
    grep -Eq "^seed=$seed scene=$level frames=[0-9]+ end=(won|lost|crash|fall|frames) time_s=[0-9.]+ frame_us_mean=[0-9.]+ frame_us_worst=[0-9.]+$" <<<"$line" \
      || fail "level $level seed $seed: malformed: $line"
    grep -q " end=won " <<<"$line" || fail "level $level seed $seed: not won: $line"
    echo "$line"
  done
  again=$("$game" --headless --autopilot --scene "$level" --seed 5 --save "$tmp/again$level.db" 2>/dev/null | tail -n 1)
  [ "$(strip "$again")" = "$(strip "$line")" ] || fail "level $level seed 5 ran differently: $line / $again"
done
echo "level races passed"
