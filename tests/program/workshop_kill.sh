#!/usr/bin/env bash
# The road network survives a SIGKILL in the middle of laying. The workshop's pilot lays
# roads in a real-time window (SDL's offscreen driver, 60 frames a second) and the game is
# killed at random moments, again and again, on one save. After every kill the save is a
# sound database whose network table reads whole: every road names two (straight) or three
# (curve) node rows that are there, every node row belongs to a road (no part of a road in
# progress is kept), and no road kept before is lost. A last headless launch lays exactly
# the rows kept. Usage: workshop_kill.sh path/to/nitrorider
set -euo pipefail
game=$1
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
tmp=$(mktemp -d)
gamepid=""
cleanup() {
  [ -n "$gamepid" ] && kill -9 "$gamepid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
export XDG_DATA_HOME=$tmp/data
fail() { echo "FAIL: $*" >&2; exit 1; }

check() { # prints "nodes roads" of a sound save, or fails
  python3 - "$tmp/s.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
ok = db.execute("PRAGMA integrity_check").fetchone()[0]
assert ok == "ok", ok
tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
if "road_network" not in tables:
    print(0, 0); sys.exit(0)
rows = [r[0] for r in db.execute("SELECT data FROM road_network ORDER BY row")]
nodes = [r for r in rows if r.startswith("node ")]
roads = [r.split()[1:] for r in rows if r.startswith("road ")]
assert len(nodes) + len(roads) == len(rows), rows
used = set()
for kind, *ids in roads:
    assert (kind, len(ids)) in (("0", 2), ("1", 3)), (kind, ids)
    for i in ids:
        assert 0 <= int(i) < len(nodes), (i, len(nodes))
        used.add(int(i))
assert used == set(range(len(nodes))), "a node of no road was kept"
print(len(nodes), len(roads))
PY
}

roads=0
seed=0
for delay in 2.3 1.4 3.1 1.8 2.7 1.1; do
  seed=$((seed + 1))
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --autopilot --scene 10 --seed "$seed" --windowed 640x360 \
    --save "$tmp/s.db" --frames 100000 >/dev/null 2>"$tmp/err" &
  gamepid=$!
  sleep "$delay"
  kill -0 "$gamepid" 2>/dev/null || { cat "$tmp/err" >&2; fail "the game ended before the kill"; }
  kill -9 "$gamepid"
  wait "$gamepid" 2>/dev/null || true
  gamepid=""
  counts=$(check) || fail "after kill $seed the save does not read whole"
  now=${counts#* }
  echo "after kill $seed (${delay}s): ${counts% *} nodes, $now roads"
  [ "$now" -ge "$roads" ] || fail "kill $seed lost roads: $now after $roads"
  roads=$now
done
[ "$roads" -ge 10 ] || fail "the pilot laid only $roads roads before the kills"
line=$("$game" --headless --autopilot --scene 10 --seed 99 --frames 1 --save "$tmp/s.db" 2>/dev/null | tail -n 1)
counts=$(check)
grep -Eq " nodes=${counts% *} roads=${counts#* } " <<<"$line" || fail "the relaunch did not lay the rows kept ($counts): $line"
echo "workshop kill passed"
