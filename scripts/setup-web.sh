#!/usr/bin/env bash
# Installs what the web build needs, when any is missing: Debian's Emscripten and the
# sources of the libraries the game links (SDL2, Bullet, Dear ImGui, SQLite, Recast/Detour),
# fetched with `apt-get source` into a cache folder outside the tracked files.
# Usage: scripts/setup-web.sh [deps-dir]   (default: build-web-cache/src)
# With --test it also installs what the page's test drives it with: Debian's Chromium and
# playwright-core (web/test). With --check it only says whether all that is there (exit 0)
# or not (exit 1), changing nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=false test=false
while [ $# -gt 0 ]; do
  case $1 in
    --check) check=true ;;
    --test) test=true ;;
    *) break ;;
  esac
  shift
done

# The fonts and header-only libraries are the desktop's own packages.
packages=(emscripten dpkg-dev cmake ninja-build tcl brotli gzip libglm-dev libstb-dev fonts-dejavu-core)
source_packages=(libsdl2 bullet imgui sqlite3)
# Fetched when the mirror has them; the build uses them once the engine needs them.
optional_sources=(recastnavigation)

if $test; then
  packages+=(chromium python3)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
node_modules=$root/web/test/node_modules/playwright-core
if $check; then
  [ ${#missing[@]} -eq 0 ] && { ! $test || [ -d "$node_modules" ]; }
  exit
fi
src=${1:-$root/build-web-cache/src}

as_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "the web build needs root for: $*; run it as root once" >&2
    exit 1
  fi
}

if [ ${#missing[@]} -ne 0 ]; then
  as_root "apt-get install ${missing[*]}"
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if $test && [ ! -d "$node_modules" ]; then
  echo "installing playwright-core for the web page's test"
  (cd "$root/web/test" && npm ci --no-audit --no-fund >/dev/null)
fi

# Source entries mirror the binary ones, so `apt-get source` finds the same versions.
src_list=/etc/apt/sources.list.d/nitrorider-deb-src.sources
need_sources=()
for s in "${source_packages[@]}" "${optional_sources[@]}"; do
  compgen -G "$src/$s-*/" >/dev/null || [ -f "$src/.$s.unavailable" ] || need_sources+=("$s")
done
[ ${#need_sources[@]} -eq 0 ] && exit 0

if [ ! -f "$src_list" ] && ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  as_root "adding deb-src entries"
  entries=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$src_list" ] && continue
    entries+=$(sed 's/^Types:.*/Types: deb-src/' "$f")$'\n\n'
  done
  printf '%s' "$entries" > "$src_list"
  apt-get update -qq
fi
mkdir -p "$src"
cd "$src"
for s in "${need_sources[@]}"; do
  echo "fetching the sources of $s"
  if ! apt-get source -qq "$s" >/dev/null 2>&1; then
    [[ " ${optional_sources[*]} " == *" $s "* ]] || { echo "apt-get source $s failed" >&2; exit 1; }
    echo "the sources of $s are not on the package mirror; the web build goes on without them"
    touch "$src/.$s.unavailable"
  fi
done
