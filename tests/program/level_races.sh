#!/usr/bin/env bash
# The level autopilot, headless, on every level 1..6 and seeds 1..5: one summary line per
# race, a win every time (each course can be won), and the same line again for the same
# seed. Each race is a race: the rival is ahead of the player for at least 3 s of it, on
# levels 3..6 it finishes (or would, at its pace) within 25 % of the player's time, and
# the levels get harder: the mean margin, as a share of the player's time, shrinks from
# each level to the next. Usage: level_races.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
strip() { sed -E 's/ frame_us_mean=[^ ]+ frame_us_worst=[^ ]+$//' <<<"$1"; }
field() { sed -E "s/.* $1=([^ ]+).*/\1/" <<<"$2"; }

previous_share=1
for level in 1 2 3 4 5 6; do
  shares=0
  for seed in 1 2 3 4 5; do
    line=$("$game" --headless --autopilot --scene "$level" --seed "$seed" --save "$tmp/s$level$seed.db" 2>/dev/null | tail -n 1)
    [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || fail "level $level seed $seed: not one line: $line"
    grep -Eq "^seed=$seed scene=$level frames=[0-9]+ end=(won|lost|crash|fall|frames) time_s=[0-9.]+ rival_ahead_s=[0-9.]+ margin_s=(-?[0-9.]+|none) frame_us_mean=[0-9.]+ frame_us_worst=[0-9.]+$" <<<"$line" \
      || fail "level $level seed $seed: malformed: $line"
    grep -q " end=won " <<<"$line" || fail "level $level seed $seed: not won: $line"
    time=$(field time_s "$line") ahead=$(field rival_ahead_s "$line") margin=$(field margin_s "$line")
    awk -v a="$ahead" 'BEGIN { exit !(a >= 3) }' || fail "level $level seed $seed: the rival ahead for only ${ahead} s: $line"
    awk -v m="$margin" 'BEGIN { exit !(m > 0) }' || fail "level $level seed $seed: a win with the rival first: $line"
    if [ "$level" -ge 3 ]; then
      awk -v m="$margin" -v t="$time" 'BEGIN { exit !(m <= 0.25 * t) }' \
        || fail "level $level seed $seed: not close, margin ${margin} s of ${time} s: $line"
    fi
    shares=$(awk -v s="$shares" -v m="$margin" -v t="$time" 'BEGIN { print s + m / t }')
    echo "$line"
  done
  share=$(awk -v s="$shares" 'BEGIN { print s / 5 }')
  awk -v a="$share" -v b="$previous_share" 'BEGIN { exit !(a < b) }' \
    || fail "level $level is no harder than the one before: mean margin share $share against $previous_share"
  previous_share=$share
  again=$("$game" --headless --autopilot --scene "$level" --seed 5 --save "$tmp/again$level.db" 2>/dev/null | tail -n 1)
  [ "$(strip "$again")" = "$(strip "$line")" ] || fail "level $level seed 5 ran differently: $line / $again"
done
echo "level races passed"
