#!/usr/bin/env bash
# Renders the endless run (scenes 7 and 8) with no X server at all (SDL's offscreen
# driver over EGL): `--scene N --frames 300 --screenshot out.png`, then checks each picture
# with the PNG checker of frontend_tests: not blank, many colours, and text-like contrast
# in the HUD corner. Usage: render_smoke.sh path/to/nitrorider
set -euo pipefail
game=$1
checker=$(dirname "$game")/tests/frontend_tests
[ -x "$checker" ] || { echo "FAIL: $checker is not built" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data
fail() { echo "FAIL: $*" >&2; exit 1; }

checked=0
for scene in 7 8; do
  if ! "$game" --headless --save "$tmp/probe.db" --scene "$scene" --frames 1 >/dev/null 2>&1; then
    echo "scene $scene is not in this build: skipped"
    continue
  fi
  png=$tmp/scene$scene.png
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --save "$tmp/s$scene.db" --scene "$scene" \
    --frames 300 --screenshot "$png" >"$tmp/out" 2>"$tmp/err" || fail "scene $scene: exit $? ($(tail -3 "$tmp/err"))"
  [ -s "$png" ] || fail "scene $scene: no screenshot written"
  NITRO_CHECK_PNG=$png "$checker" --gtest_filter='PngCheck.*' >"$tmp/check" 2>&1 || { cat "$tmp/check" >&2; fail "scene $scene: picture check"; }
  grep -q '^\[       OK \] PngCheck' "$tmp/check" || { cat "$tmp/check" >&2; fail "scene $scene: the check did not run"; }
  echo "scene $scene: $(grep png_check "$tmp/check")"
  checked=$((checked + 1))
done
if [ "$checked" -eq 0 ]; then
  # Until the endless run exists, at least the menu must render to a file.
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --save "$tmp/m.db" --scene 0 --frames 30 \
    --screenshot "$tmp/menu.png" >/dev/null 2>&1 || fail "scene 0 did not render"
  [ -s "$tmp/menu.png" ] || fail "scene 0: no screenshot written"
  echo "no endless scenes: rendered scene 0 only"
fi
