#!/usr/bin/env bash
# The arena autopilot, seeds 1..20, headless, on a save past the tutorials (a player who
# has been through the menu, the endless run's tutorial and the duel's): one summary line
# per match, every match over within 3,782 frames (the count-down's 181, then 60 s at 60
# frames per second, the clock's last step included), at least 12 of them ended by the
# clock and at least 15 with a kill, and the same line again for the same seed (frame
# times aside). Prints the kills distribution. Usage: arena_seeds.sh path/to/nitrorider
#
# Every seed rides on a fresh copy of the same save, so the same seed gives the same line.
# (A rider given no input, and one holding one steering button, is checked for the first
# seconds after "GO!" in tests/game/duel/start_test.cpp: a headless run always has the
# autopilot riding.)
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }

# The save past the tutorials, made by the game itself: the menu writes the first-launch
# defaults, the endless run's first frames mark its tutorial seen, the arena's the duel's.
fixture=$tmp/past-tutorials.db
for scene in 0 7 9; do
  "$game" --headless --scene "$scene" --frames 5 --save "$fixture" >/dev/null 2>&1 || fail "fixture: scene $scene"
done
saveFor() {
  cp "$fixture" "$tmp/$1.db"
  if [ -f "$fixture-wal" ]; then cp "$fixture-wal" "$tmp/$1.db-wal"; fi
  echo "$tmp/$1.db"
}
run() { "$game" --headless --autopilot --scene 9 --seed "$1" --save "$(saveFor "$2")" 2>/dev/null | tail -n 1; } # the summary line
untimed() { sed -E 's/ frame_us_mean=[^ ]+ frame_us_worst=[^ ]+$//' <<<"$1"; }

kills=()
with_kill=0
on_clock=0
for seed in $(seq 1 20); do
  line=$(run "$seed" "s$seed")
  [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || fail "seed $seed: not one line: $line"
  grep -Eq "^seed=$seed scene=9 frames=[0-9]+ kills=[0-9]+ coins=[0-9]+ end=(clock|crash|fall|gameover) frame_us_mean=[0-9.]+ frame_us_worst=[0-9.]+$" <<<"$line" ||
    fail "seed $seed: bad line: $line"
  frames=$(sed -E 's/.* frames=([0-9]+).*/\1/' <<<"$line")
  [ "$frames" -le 3782 ] || fail "seed $seed: match ran $frames frames"
  k=$(sed -E 's/.* kills=([0-9]+).*/\1/' <<<"$line")
  kills+=("$k")
  [ "$k" -ge 1 ] && with_kill=$((with_kill + 1))
  grep -q ' end=clock ' <<<"$line" && on_clock=$((on_clock + 1))
  echo "$line"
done
[ "$(untimed "$(run 1 again)")" = "$(untimed "$(run 1 again2)")" ] || fail "seed 1 twice: different lines"

echo "kills over seeds 1..20: $(printf '%s\n' "${kills[@]}" | sort -n | uniq -c | awk '{printf "%s x%s  ", $2, $1}')"
echo "matches ended by the clock: $on_clock of 20; with a kill: $with_kill of 20"
[ "$on_clock" -ge 12 ] || fail "only $on_clock of 20 matches lasted to the clock"
[ "$with_kill" -ge 15 ] || fail "only $with_kill of 20 matches scored a kill"
echo "arena seeds passed"
