#!/usr/bin/env bash
# An attract run (--autopilot in a window, no --save) leaves the player's save as it was,
# byte for byte: it wins level 6 (a first win pays 180 coins) on a save of its own. With
# --save the autopilot plays on the save named. Usage: attract_save.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # the "player's" save lives here, never the user's own
save=$XDG_DATA_HOME/nitrorider/save.db
fail() { echo "FAIL: $*" >&2; tail -3 "$tmp/out" >&2 || true; cat "$tmp/err" >&2 || true; exit 1; }
window=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy NITRO_STATE_LINES=1)

"$game" --headless --scene 0 --frames 5 >/dev/null 2>"$tmp/err" || fail "the first launch failed"
[ -f "$save" ] || fail "the first launch wrote no save at $save"
before=$(cat "$save"* | sha256sum)
ls -l --time-style=+%s.%N "$save"* >"$tmp/files-before"

# Level 6 is won in about 2,050 frames at 60 per second; 2,600 leave time for its result.
"${window[@]}" "$game" --autopilot --scene 6 --seed 3 --fps 60 --frames 2600 --windowed 320x180 \
  >"$tmp/out" 2>"$tmp/err" || fail "the attract run failed"
grep -q '^state frame=2600 ' "$tmp/out" || fail "the attract run did not run its frames"
[ "$(cat "$save"* | sha256sum)" = "$before" ] || fail "the attract run changed the player's save"
ls -l --time-style=+%s.%N "$save"* | diff "$tmp/files-before" - >/dev/null || fail "the save's files were touched"

# Named, the save is the autopilot's: the same run pays its reward into it.
"${window[@]}" "$game" --autopilot --scene 6 --seed 3 --fps 60 --frames 2600 --windowed 320x180 --save "$tmp/own.db" \
  >"$tmp/out" 2>"$tmp/err" || fail "the attract run on its own save failed"
[ -f "$tmp/own.db" ] || fail "--save was not used by the autopilot"
[ "$(cat "$save"* | sha256sum)" = "$before" ] || fail "a run on another save changed the player's"
echo "attract save passed"
