#!/usr/bin/env bash
# The road workshop's pilot, headless, seeds 1..10: it lays a network of at least 30 roads
# in both modes and rides it; each run rides at least 80 % of the length laid before the
# end of the road and never shows the bike off the asphalt while it is on its road (at a
# junction or anywhere: off_road_frames=0). The same seed gives the same line. Then the
# network is kept: laid, quit, relaunched, the same nodes and roads come back.
# Usage: workshop_rides.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
field() { sed -nE "s/.*(^| )$1=([^ ]+).*/\2/p" <<<"$2"; }
untimed() { sed -E 's/ frame_us_(mean|worst)=[^ ]+//g' <<<"$1"; }

for seed in $(seq 1 10); do
  line=$("$game" --headless --autopilot --scene 10 --seed "$seed" --save "$tmp/s$seed.db" 2>/dev/null | tail -n 1)
  echo "$line"
  for key in seed scene frames nodes roads buffered laid_m ridden_m end off_road_frames frame_us_mean; do
    grep -Eq "(^| )$key=[^ ]+" <<<"$line" || fail "seed $seed: no $key in: $line"
  done
  [ "$(field roads "$line")" -ge 30 ] || fail "seed $seed: fewer than 30 roads: $line"
  grep -Eq " end=(end|fall)( |$)" <<<"$line" || fail "seed $seed: the ride did not end: $line"
  [ "$(field off_road_frames "$line")" = 0 ] || fail "seed $seed: the bike left the asphalt on its road: $line"
  awk -v l="$(field laid_m "$line")" -v r="$(field ridden_m "$line")" 'BEGIN { exit !(l > 0 && r >= 0.8 * l) }' ||
    fail "seed $seed: rode less than 80 % of the roads laid: $line"
  if [ "$seed" = 1 ]; then
    again=$("$game" --headless --autopilot --scene 10 --seed 1 --save "$tmp/again.db" 2>/dev/null | tail -n 1)
    [ "$(untimed "$again")" = "$(untimed "$line")" ] || fail "seed 1 twice: $line / $again"
  fi
done

# Kept: lay for a few seconds (no ride yet), quit; the relaunch lays the same roads again.
rows() { python3 - "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for (data,) in db.execute("SELECT data FROM road_network ORDER BY row"): print(data)
PY
}
laid=$("$game" --headless --autopilot --scene 10 --seed 7 --frames 500 --save "$tmp/kept.db" 2>/dev/null | tail -n 1)
rows "$tmp/kept.db" >"$tmp/before"
[ "$(grep -c '^road ' "$tmp/before")" -ge 5 ] || fail "too few roads kept: $(cat "$tmp/before")"
grep -q '^road 1 ' "$tmp/before" || fail "no curve kept"
back=$("$game" --headless --autopilot --scene 10 --seed 7 --frames 1 --save "$tmp/kept.db" 2>/dev/null | tail -n 1)
rows "$tmp/kept.db" >"$tmp/after"
for key in nodes roads; do
  [ "$(field $key "$back")" = "$(field $key "$laid")" ] || fail "relaunch: $key $(field $key "$back") not $(field $key "$laid")"
done
cmp -s "$tmp/before" "$tmp/after" || fail "the kept rows changed on relaunch"
echo "kept: $(field nodes "$back") nodes, $(field roads "$back") roads"
echo "workshop rides passed"
