#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file a desktop expects is there, the
# desktop entry and the AppStream metainfo pass their validators, the manual page is the
# --help text, and the installed game rides a headless run from the installed files alone
# (its shipped configuration found under share/, no build folder beside it).
# Usage: install.sh path/to/build/nitrorider
set -euo pipefail
game=$1
build=$(cd "$(dirname "$game")" && pwd)
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh --test)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.nitrorider.nitrorider
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || fail "cmake --install: $(cat "$tmp/install.log")"
for f in bin/nitrorider share/nitrorider/config/nitrorider.conf "share/applications/$id.desktop" \
         "share/metainfo/$id.metainfo.xml" share/man/man6/nitrorider.6; do
  [ -s "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$icon")"
done
! grep -rq "$build" "$prefix/share" || fail "an installed file names the build folder"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$tmp/as.log")"
grep -q "<binary>nitrorider</binary>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo names no binary"
grep -q "^Exec=nitrorider$" "$prefix/share/applications/$id.desktop" || fail "desktop entry runs something else"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "desktop entry shows another icon"

# The manual page says what --help says, controls included.
man=$(MANWIDTH=200 man -l "$prefix/share/man/man6/nitrorider.6" 2>/dev/null)
for words in "--windowed WxH" "window size, e.g. 1280x720" "Controls:" "F11, Alt+Enter"; do
  grep -qF -- "$words" <<<"$man" || fail "the manual page lacks '$words'"
done

# The installed game, run from elsewhere, finds its configuration and rides.
cd "$tmp"
"$prefix/bin/nitrorider" --headless --autopilot --scene 7 --seed 3 --save "$tmp/installed.db" >"$tmp/out" 2>"$tmp/err" ||
  fail "the installed game exited with $?: $(cat "$tmp/err")"
grep -q "^seed=3 scene=7 " "$tmp/out" || fail "no summary line: $(cat "$tmp/out")"
! grep -q "not found" "$tmp/err" || fail "the installed game misses a file: $(cat "$tmp/err")"
ride() { tail -n 1 | sed 's/ frame_us_mean=.*//'; } # the timings differ from run to run
[ "$(ride <"$tmp/out")" = "$("$game" --headless --autopilot --scene 7 --seed 3 --save "$tmp/built.db" | ride)" ] ||
  fail "the installed game rode another run than the built one"
echo "install checks passed"
