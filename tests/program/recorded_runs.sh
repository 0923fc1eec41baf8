#!/usr/bin/env bash
# The autopilot's headless runs are the game's behaviour written down: for a few seeds of
# both endless variants, the summary line (frames, distance, score, coins, how the run
# ended) must be exactly the line recorded here. A change that moves any of them changed
# how the game plays; re-record only on purpose. Usage: recorded_runs.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save

recorded=(
  "seed=1 scene=7 frames=13511 distance_m=12481 score=4361 coins=795 end=crash"
  "seed=7 scene=7 frames=5527 distance_m=4487 score=737 coins=221 end=crash"
  "seed=13 scene=7 frames=6871 distance_m=5830 score=1340 coins=342 end=crash"
  "seed=1 scene=8 frames=6804 distance_m=5790 score=2409 coins=360 end=crash"
  "seed=13 scene=8 frames=33509 distance_m=32546 score=16632 coins=2562 end=crash"
)
failed=0
for want in "${recorded[@]}"; do
  seed=$(sed -E 's/^seed=([0-9]+).*/\1/' <<<"$want")
  scene=$(sed -E 's/.* scene=([0-9]+).*/\1/' <<<"$want")
  got=$("$game" --headless --autopilot --scene "$scene" --seed "$seed" --save "$tmp/s$scene-$seed.db" 2>/dev/null | tail -n 1 |
        sed -E 's/ frame_us_mean=.*//')
  if [ "$got" != "$want" ]; then
    echo "FAIL: scene $scene seed $seed" >&2
    echo "  recorded: $want" >&2
    echo "  now:      $got" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "recorded runs unchanged (${#recorded[@]} runs)"
