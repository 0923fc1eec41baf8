#!/usr/bin/env bash
# The autopilot in a real window (SDL's offscreen driver, no X needed) keeps riding: after
# every crash it presses restart and rides the new run, at least five crashes in a row.
# At 10 frames per second the coarse steps make the autopilot crash often, so a short run
# holds many runs (3000 frames: the gentle first stretch makes each run last longer). A restart shows in the per-frame state lines as the rider back near
# the start. Usage: window_restarts.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; tail -3 "$tmp/out" >&2 || true; cat "$tmp/err" >&2 || true; exit 1; }

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy NITRO_STATE_LINES=1 \
  "$game" --autopilot --scene 7 --seed 7 --fps 10 --frames 3000 --windowed 320x180 --save "$tmp/s.db" \
  >"$tmp/out" 2>"$tmp/err" || fail "the window run failed"
[ "$(grep -c '^state ' "$tmp/out")" -eq 3000 ] || fail "not one state line per frame"
runs=$(awk '{ z = ""; for (i = 1; i <= NF; i++) if ($i ~ /^z=/) z = substr($i, 3) + 0 }
            z != "" && seen && z < last - 50 { restarts++ }
            z != "" { last = z; seen = 1 }
            END { print restarts + 0 }' "$tmp/out")
echo "restarts in 3000 frames: $runs"
[ "$runs" -ge 5 ] || fail "only $runs restarts; the autopilot should restart after every crash"
echo "window restarts passed"
