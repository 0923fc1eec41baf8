#!/usr/bin/env bash
# The command line: --help, --version, malformed arguments (status 2 and one line), and
# the run without a display (headless, said in one line). Usage: cli.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$game" --help) || fail "--help exited with $?"
grep -q -- "--windowed WxH" <<<"$out" || fail "--help does not list --windowed"
grep -q -- "--verbose" <<<"$out" || fail "--help does not list --verbose"
grep -q "^Controls:" <<<"$out" || fail "--help does not list the controls"
for control in "Esc" "F11" "gamepad"; do
  sed -n '/^Controls:/,$p' <<<"$out" | grep -q "^  $control" || fail "--help's controls do not name $control"
done
# --scene names the scenes the build has, however the argument is wrong.
for args in "--scene abc" "--scene 12" "--scene -1"; do
  # shellcheck disable=SC2086 # the cases are split on purpose
  err=$("$game" --save "$tmp/s.db" $args 2>&1 >/dev/null) && fail "'$args' was taken"
  grep -q -- "--scene needs a scene number 0\.\.11 " <<<"$err" || fail "'$args' does not name the scenes: $err"
done
"$game" --headless --save "$tmp/s.db" --scene 10 --frames 2 >/dev/null || fail "the last scene, 10, is refused"
"$game" --version | grep -Eq '^nitrorider [0-9]+\.[0-9]+' || fail "--version"
[ "$("$game" -v)" = "$("$game" --version)" ] || fail "-v is not --version"

bad_args=("--bogus" "--scene" "--scene x" "--scene 42" "--fps 0" "--windowed 12" "--windowed 0x0"
          "--frames -3" "--bench-render" "--headless --screenshot $tmp/a.png")
for args in "${bad_args[@]}"; do
  set +e
  # shellcheck disable=SC2086 # the cases are split on purpose
  err=$("$game" --save "$tmp/s.db" $args 2>&1 >/dev/null)
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "'$args' exited with $rc, not 2"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "'$args' printed more than one line: $err"
  [ -n "$err" ] || fail "'$args' printed nothing"
done

# A newline inside an argument is echoed escaped, so the message stays one line.
set +e
err=$("$game" --save "$tmp/s.db" "--bo
gus" 2>&1 >/dev/null)
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "a two-line argument exited with $rc, not 2"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "a two-line argument was echoed raw: $err"
grep -qF "'--bo\ngus'" <<<"$err" || fail "the argument is not shown escaped: $err"

# Debug lines of the log (the lives refill, the screen resolution) only with --verbose.
for scene in 0 7; do
  "$game" --headless --save "$tmp/s.db" --scene $scene --frames 5 >/dev/null 2>"$tmp/err" || fail "scene $scene exited with $?"
  [ ! -s "$tmp/err" ] || fail "scene $scene printed without --verbose: $(cat "$tmp/err")"
done
"$game" --headless --verbose --save "$tmp/s.db" --scene 7 --frames 5 >/dev/null 2>"$tmp/err" || fail "--verbose exited with $?"
grep -q "^Screen resolution (" "$tmp/err" || fail "--verbose does not show the debug lines: $(cat "$tmp/err")"

# No display at all: the game runs headless and says so in one line.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
"${nodisplay[@]}" "$game" --save "$tmp/s.db" --scene 0 --frames 5 >"$tmp/out" 2>"$tmp/err" || fail "headless fallback exited with $?"
grep -q "no display found.*running headless" "$tmp/err" || fail "no one-line notice: $(cat "$tmp/err")"
grep -q "frames=5" "$tmp/out" || fail "the headless run did not run: $(cat "$tmp/out")"
# One line in words first, the key=value summary last; debug lines only with --verbose.
[ "$(wc -l <"$tmp/out")" -eq 2 ] || fail "headless output is not two lines: $(cat "$tmp/out")"
head -n 1 "$tmp/out" | grep -q "^nitrorider: scene 0 (menu) ran headless for 5 frames" || fail "no line in words: $(cat "$tmp/out")"
tail -n 1 "$tmp/out" | grep -q "^seed=.* frames=5 " || fail "the summary is not last: $(cat "$tmp/out")"
! grep -q "Screen resolution" "$tmp/err" || fail "a debug line in normal play: $(cat "$tmp/err")"
"${nodisplay[@]}" "$game" --save "$tmp/s.db" --scene 7 --frames 5 --verbose >/dev/null 2>"$tmp/err"
grep -q "Screen resolution" "$tmp/err" || fail "--verbose shows no debug lines: $(cat "$tmp/err")"
# A display that does not answer counts as none (SDL would quietly draw offscreen).
dead=1999
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$dead" "$game" --save "$tmp/s.db" --scene 0 --frames 5 \
  >"$tmp/out" 2>"$tmp/err" || fail "dead-display fallback exited with $?"
grep -q "running headless" "$tmp/err" || fail "dead display: no notice: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "dead display: more than one line: $(cat "$tmp/err")"
# A screenshot cannot be taken without one: failure, not a silent success.
set +e
"${nodisplay[@]}" "$game" --save "$tmp/s.db" --scene 0 --frames 5 --screenshot "$tmp/x.png" >/dev/null 2>"$tmp/err"
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "screenshot without a display exited with $rc, not 1"
[ ! -e "$tmp/x.png" ] || fail "a screenshot appeared without a display"
grep -q "SDL_VIDEODRIVER=offscreen" "$tmp/err" || fail "no word on how to get a display: $(cat "$tmp/err")"
echo "cli checks passed"
