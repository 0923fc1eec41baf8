#!/usr/bin/env bash
# The attract mode in a window (SDL's offscreen driver) races the levels in turn: from
# level 1 the state lines show scenes 1, 2, 3, 4, 5 and 6 one after another, each raced
# (the rider well down its course), and level 1 again after level 6. A pilot that missed a
# new level built where the last one was freed sat in it for good.
# Usage: attract_levels.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; tail -3 "$tmp/out" >&2 || true; cat "$tmp/err" >&2 || true; exit 1; }

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy NITRO_STATE_LINES=1 \
  "$game" --autopilot --scene 1 --seed 3 --fps 30 --frames 6000 --windowed 320x180 >"$tmp/out" 2>"$tmp/err" ||
  fail "the window run failed"
# Each stay in a scene: its index, its frames and how far down the course the rider got.
awk '$1 == "state" { s = $3; z = ""; for (i = 4; i <= NF; i++) if ($i ~ /^z=/) z = substr($i, 3) + 0
       if (s != last) { if (last != "") print last, n, far; last = s; n = 0; far = 0 }
       n++; if (z != "" && z > far) far = z }
     END { print last, n, far }' "$tmp/out" | sed 's/scene=//' >"$tmp/stays"
cat "$tmp/stays"
order=$(awk '{ printf "%s ", $1 }' "$tmp/stays")
case "$order" in
  "1 2 3 4 5 6 1 "*) ;;
  *) fail "scenes in the order $order, not 1 to 6 and round again" ;;
esac
head -6 "$tmp/stays" | awk '$3 < 500 { bad = 1 } END { exit bad }' || fail "a level was not raced"
echo "attract levels passed"
