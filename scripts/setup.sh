#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, when any is missing.
# As root it runs apt-get itself; otherwise it prints the one command to run and fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  libsdl2-dev libx11-dev libepoxy-dev libimgui-dev libbullet-dev librecast-dev
  libsqlite3-dev libglm-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  help2man # the manual page, made from --help
)
# Only the test run needs these: a virtual X server, a key sender and a small window
# manager for the window tests, and the validators of the installed desktop entry and
# AppStream metainfo.
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xauth xdotool x11-utils openbox desktop-file-utils appstream file man-db)
fi
# Only packaging/deb_check.sh needs these: dpkg-shlibdeps, which CPack uses for the
# package's dependencies.
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file)
fi
# Only the benchmark scripts need these: a virtual X server, GNU time for peak memory,
# heaptrack for the heap's breakdown (bench/memory_breakdown.sh) and valgrind for counted
# instructions and cache misses (bench/render_instructions.sh, bench/arena_misses.sh).
if [ "${1:-}" = "--bench" ]; then
  packages+=(xvfb xauth time heaptrack valgrind)
fi
# Only bench/fuzz.sh needs these: clang with its libFuzzer and sanitizer runtimes.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages; run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
