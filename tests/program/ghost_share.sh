#!/usr/bin/env bash
# Race a friend: the best run of level 3 exported from one save and imported into another
# rides there as level 3's ghost (the race's debug log names it, and the race's summary
# line is the one the same save rides without it); a save without that best run exports nothing;
# a damaged file, one from another build, an endless run's recording and an empty file are
# each refused in one line with status 2 and leave the save byte for byte as it was.
#   Usage: ghost_share.sh path/to/nitrorider
set -euo pipefail
game=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$tmp"

"$game" --headless --autopilot --scene 3 --seed 1 --save friend.db >/dev/null 2>&1
"$game" --headless --autopilot --scene 2 --seed 1 --save me.db >/dev/null 2>&1
"$game" --export-ghost 3 friend.nrr --save friend.db || fail "the friend's best run of level 3 was not exported"
set +e
"$game" --export-ghost 3 none.nrr --save me.db 2>/dev/null
status=$?
set -e
[ "$status" -ne 0 ] && [ ! -e none.nrr ] || fail "a save without a best run of level 3 exported one"

# The refusals, against a save that must come out byte-identical.
cp me.db before.db
size=$(stat -c %s friend.nrr)
cp friend.nrr flipped.nrr
printf '\x01' | dd of=flipped.nrr bs=1 seek=$((size / 2)) conv=notrunc status=none
: >empty.nrr
"$game" --headless --autopilot --scene 7 --seed 1 --frames 600 --save run.db --record endless.nrr >/dev/null 2>&1
python3 - friend.nrr other.nrr <<'PY'
import sys, zlib
b = bytearray(open(sys.argv[1], 'rb').read())
n = b[5]
b[6:6 + n] = b'9' * n
body = bytes(b[:-4])
open(sys.argv[2], 'wb').write(body + zlib.crc32(body).to_bytes(4, 'little'))
PY
for bad in flipped empty endless other missing; do
  set +e
  out=$("$game" --import-ghost "$bad.nrr" --save me.db 2>&1)
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "$bad ghost: exit status $status, not 2"
  [ "$(wc -l <<<"$out")" -eq 1 ] || fail "$bad ghost: more than one line: $out"
done
cmp -s me.db before.db || fail "a refused ghost changed the save"

"$game" --import-ghost friend.nrr --save me.db >/dev/null || fail "the friend's run was not imported"
cp before.db plain.db # the same save without the ghost
plain=$("$game" --headless --autopilot --scene 3 --seed 4 --save plain.db 2>/dev/null | tail -n 1)
raced=$("$game" --headless --autopilot --scene 3 --seed 4 --save me.db --verbose 2>&1)
grep -q "ghost of friendlevel3: [0-9]* frames" <<<"$raced" || fail "the imported run did not ride as level 3's ghost"
[ "${plain%% frame_us_mean=*}" = "$(tail -n 1 <<<"$raced" | sed 's/ frame_us_mean=.*//')" ] ||
  fail "the race with the friend's ghost ended otherwise than without it"
echo "ghosts: exported from one save, imported into another and raced; 5 bad ghosts refused"
