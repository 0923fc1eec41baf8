#!/usr/bin/env bash
# The Debian package, end to end, as root on a Debian machine: CPack builds it from the
# build folder, `apt-get install ./nitrorider_*.deb` installs it with its dependencies, the
# installed game rides a headless run and its desktop files validate, and `apt-get purge`
# takes it away again with nothing left behind. Installs into the system, so it is not part
# of the test run: run it by hand or in CI. Usage: packaging/deb_check.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "installs a package: run as root"
"$root/scripts/setup.sh" --package
"$root/scripts/setup.sh" --test
if dpkg-query -W -f='${Status}' nitrorider 2>/dev/null | grep -q 'install ok installed'; then
  fail "a nitrorider package is installed already; this check would replace it"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data # never the user's own save

"$root/scripts/build.sh" "$build" nitrorider icons man_page >/dev/null
(cd "$build" && cpack -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1) || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/package/nitrorider_*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Depends | grep -q "fonts-dejavu-core" || fail "the package does not depend on its font"
dpkg-deb -f "$deb" Depends | grep -q "libsdl2" || fail "the package's dependencies miss the libraries"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$tmp/apt.log" 2>&1 || fail "apt-get install: $(cat "$tmp/apt.log")"
installed=$(dpkg -L nitrorider)
for f in /usr/bin/nitrorider /usr/share/nitrorider/config/nitrorider.conf \
         /usr/share/applications/org.nitrorider.nitrorider.desktop \
         /usr/share/metainfo/org.nitrorider.nitrorider.metainfo.xml /usr/share/man/man6/nitrorider.6 \
         /usr/share/icons/hicolor/256x256/apps/org.nitrorider.nitrorider.png; do
  grep -qx "$f" <<<"$installed" || fail "the package does not hold $f"
done
desktop-file-validate /usr/share/applications/org.nitrorider.nitrorider.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/org.nitrorider.nitrorider.metainfo.xml >/dev/null || fail "appstreamcli"
(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER nitrorider --headless --autopilot --scene 7 --seed 5 \
  >"$tmp/out" 2>"$tmp/err") || fail "the installed game exited with $?: $(cat "$tmp/err")"
grep -q "^seed=5 scene=7 " "$tmp/out" || fail "the installed game printed no summary: $(cat "$tmp/out")"
! grep -q "not found" "$tmp/err" || fail "the installed game misses a file: $(cat "$tmp/err")"
echo "installed and started: $(tail -n 1 "$tmp/out")"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq nitrorider >"$tmp/apt.log" 2>&1 || fail "apt-get purge: $(cat "$tmp/apt.log")"
! dpkg -L nitrorider >/dev/null 2>&1 || fail "dpkg still lists files of nitrorider"
while read -r f; do
  [ -f "$f" ] && fail "left behind: $f"
done <<<"$installed"
[ ! -e /usr/share/nitrorider ] || fail "left behind: /usr/share/nitrorider"
echo "deb checks passed"
