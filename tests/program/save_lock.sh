#!/usr/bin/env bash
# Two games on one save: while the first runs, the second says so in one line, plays on
# without saving and exits normally; nothing is moved aside. Usage: save_lock.sh nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
save=$tmp/save.db

# The first game stays in the menu for a long headless while; wait until it holds the lock.
"$game" --headless --scene 0 --frames 100000000 --save "$save" >"$tmp/first.out" 2>"$tmp/first.err" &
first=$!
for _ in $(seq 1 200); do
  [ -e "$save.lock" ] && ! flock -n "$save.lock" true && break
  sleep 0.05
done
! flock -n "$save.lock" true || fail "the first game holds no lock on $save.lock"

"$game" --headless --scene 0 --frames 30 --save "$save" >"$tmp/second.out" 2>"$tmp/second.err" \
  || fail "the second game exited with $?"
[ "$(wc -l <"$tmp/second.err")" -eq 1 ] || fail "the second game did not say it in one line: $(cat "$tmp/second.err")"
grep -q "is open in another running game; this session plays without saving" "$tmp/second.err" \
  || fail "the second game's line: $(cat "$tmp/second.err")"
grep -q "frames=30" "$tmp/second.out" || fail "the second game did not play: $(cat "$tmp/second.out")"
kill -0 "$first" 2>/dev/null || fail "the first game ended early: $(cat "$tmp/first.err")"

kill -KILL "$first"; wait "$first" 2>/dev/null || true; first=
# The lock went with the first game: the next one opens the save without a word.
"$game" --headless --scene 0 --frames 5 --save "$save" >/dev/null 2>"$tmp/third.err" || fail "third game exited with $?"
[ ! -s "$tmp/third.err" ] || fail "the third game complained: $(cat "$tmp/third.err")"
! ls "$tmp" | grep -q corrupt || fail "a save was moved aside: $(ls "$tmp")"
echo "save lock checks passed"
