#!/usr/bin/env bash
# Recorded runs replay exactly: for seeds 1..20 (FIRST and LAST to narrow it) of every
# level race, both endless runs and the arena, an autopilot run recorded with --record
# and ridden again with --replay prints the very same summary line (the frame timings
# aside). Then the refusals: a cut, a bit-flipped, an empty, a 100 MB file of zeros, one
# from another build, and one of another mode than --scene asks for each get one line,
# exit status 2, and leave the save as it was.
#   Usage: replay_seeds.sh path/to/nitrorider [FIRST LAST]; NITRO_JOBS runs (default 5).
set -euo pipefail
game=$(realpath "$1")
first=${2:-1}
last=${3:-20}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }

for scene in 1 2 3 4 5 6 7 8 9; do
  for seed in $(seq "$first" "$last"); do echo "$scene $seed"; done
done | xargs -P "${NITRO_JOBS:-5}" -n 2 sh -c '
  tmp='"$tmp"'; game=$0; scene=$1; seed=$2; run=$tmp/r$1-$2
  live=$("$game" --headless --autopilot --scene "$scene" --seed "$seed" --save "$run.db" --record "$run.nrr" 2>/dev/null | tail -n 1)
  again=$("$game" --headless --replay "$run.nrr" 2>/dev/null | tail -n 1)
  live=${live%% frame_us_mean=*}; again=${again%% frame_us_mean=*}
  if [ "$live" != "$again" ] || [ -z "$live" ]; then
    printf "FAIL: scene %s seed %s\n  recorded: %s\n  replayed: %s\n" "$scene" "$seed" "$live" "$again" >&2
    exit 255
  fi' "$game" || fail "a replay did not ride its recorded run"

# The refusals, against a save that must come out byte-identical.
good=$tmp/r7-$first.nrr
save=$tmp/player.db
"$game" --headless --autopilot --scene 1 --seed 1 --frames 30 --save "$save" >/dev/null 2>&1
cp "$save" "$tmp/before.db"
size=$(stat -c %s "$good")
head -c $((size / 2)) "$good" >"$tmp/cut.nrr"
cp "$good" "$tmp/flipped.nrr"
printf '\x01' | dd of="$tmp/flipped.nrr" bs=1 seek=$((size / 2)) conv=notrunc status=none
: >"$tmp/empty.nrr"
truncate -s 100M "$tmp/zeros.nrr"
# Another build: the same run with its version changed and its checksum made good again.
python3 - "$good" "$tmp/other.nrr" <<'PY'
import sys, zlib
b = bytearray(open(sys.argv[1], 'rb').read())
n = b[5]
b[6:6 + n] = b'9' * n
body = bytes(b[:-4])
open(sys.argv[2], 'wb').write(body + zlib.crc32(body).to_bytes(4, 'little'))
PY
for bad in cut flipped empty zeros other; do
  set +e
  out=$("$game" --headless --replay "$tmp/$bad.nrr" --save "$save" 2>&1)
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "$bad recording: exit status $status, not 2"
  [ "$(wc -l <<<"$out")" -eq 1 ] || fail "$bad recording: more than one line: $out"
done
set +e
out=$("$game" --headless --replay "$good" --scene 9 --save "$save" 2>&1)
status=$?
set -e
[ "$status" -eq 2 ] && [ "$(wc -l <<<"$out")" -eq 1 ] || fail "an endless recording replayed as the arena: $status $out"
cmp -s "$save" "$tmp/before.db" || fail "a refused replay changed the save"
echo "replays: scenes 1-9, seeds $first..$last, every one the same line; 6 bad recordings refused"
