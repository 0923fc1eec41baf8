#!/usr/bin/env bash
# The arena autopilot, seeds 1..20, headless: one summary line per match, every match over
# within 3,601 frames (60 s at 60 frames per second, the clock's last step included), at
# least half of them with a kill, and the same line again for the same seed (frame times
# aside). Prints the kills distribution. Usage: arena_seeds.sh path/to/nitrorider
#
# Every match here is the first one on a fresh save of its own, so it opens with the
# first-run tutorial (time scale 0.2 until it is tapped away): the lines are first-match
# lines, and the same seed on a fresh save gives the same line. A later match on the same
# save starts without the tutorial and so gives another line for the same seed (the same
# one each time on equal saves).
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$game" --headless --autopilot --scene 9 --seed "$1" --save "$tmp/$2.db" 2>/dev/null | tail -n 1; } # the summary line
untimed() { sed -E 's/ frame_us_mean=[^ ]+ frame_us_worst=[^ ]+$//' <<<"$1"; }

kills=()
with_kill=0
for seed in $(seq 1 20); do
  line=$(run "$seed" "s$seed")
  [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || fail "seed $seed: not one line: $line"
  grep -Eq "^seed=$seed scene=9 frames=[0-9]+ kills=[0-9]+ coins=[0-9]+ end=(clock|crash|fall|gameover) frame_us_mean=[0-9.]+ frame_us_worst=[0-9.]+$" <<<"$line" ||
    fail "seed $seed: bad line: $line"
  frames=$(sed -E 's/.* frames=([0-9]+).*/\1/' <<<"$line")
  [ "$frames" -le 3601 ] || fail "seed $seed: match ran $frames frames"
  k=$(sed -E 's/.* kills=([0-9]+).*/\1/' <<<"$line")
  kills+=("$k")
  [ "$k" -ge 1 ] && with_kill=$((with_kill + 1))
  echo "$line"
done
again=$(run 1 again)
[ "$(untimed "$again")" = "$(untimed "$(run 1 again2)")" ] || fail "seed 1 twice: different lines"

echo "kills over seeds 1..20: $(printf '%s\n' "${kills[@]}" | sort -n | uniq -c | awk '{printf "%s x%s  ", $2, $1}')"
echo "matches with a kill: $with_kill of 20"
[ "$with_kill" -ge 10 ] || fail "only $with_kill of 20 matches scored a kill"
echo "arena seeds passed"
