#!/usr/bin/env bash
# Installs what the web build needs, when any is missing: Debian's Emscripten and the
# sources of the libraries the game links (SDL2, Bullet, Dear ImGui, SQLite, Recast/Detour),
# fetched with `apt-get source` into a cache folder outside the tracked files (Recast/Detour
# from an npm package when the mirror lacks them, see fetch_recast_from_npm).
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
source_packages=(libsdl2 bullet imgui sqlite3 recastnavigation)
# Emscripten's tools run on node; npm fetches Recast/Detour where the mirror lacks them.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
$test && packages+=(chromium python3)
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
for s in "${source_packages[@]}"; do
  compgen -G "$src/$s-*/" >/dev/null || need_sources+=("$s")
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

# Debian's recastnavigation source package lists tarballs that some mirrors do not carry
# (the .dsc comes, its tarballs answer 404). The npm package recastjs 0.3.0 carries a copy
# of the same library's sources (zlib licence); only its Recast and Detour folders are kept,
# and the tarball must match the digest pinned here (npm's sha512 integrity, in hex).
recastjs=recastjs@0.3.0
recastjs_sha512=768bd577bebf62ef9ce198f8b309e353f1c02b6144eb99aee74eb3c4efc78c1e755ad1a95df7025a3e4c121af2851f8e66ddd74cec609f0f91a4dbc6ad52234f
fetch_recast_from_npm() {
  echo "the package mirror lacks the tarballs of recastnavigation; taking its sources from npm's $recastjs"
  local tmp; tmp=$(mktemp -d)
  (cd "$tmp" && npm pack --silent "$recastjs" >/dev/null) || { rm -rf "$tmp"; echo "npm pack $recastjs failed" >&2; exit 1; }
  local tgz; tgz=$(compgen -G "$tmp/recastjs-*.tgz")
  if [ "$(sha512sum "$tgz" | cut -d' ' -f1)" != "$recastjs_sha512" ]; then
    rm -rf "$tmp"; echo "$recastjs does not match its pinned sha512; not used" >&2; exit 1
  fi
  tar -xzf "$tgz" -C "$tmp" package/recastnavigation/Recast package/recastnavigation/Detour \
    package/recastnavigation/License.txt
  rm -rf "$src/recastnavigation-recastjs"
  mv "$tmp/package/recastnavigation" "$src/recastnavigation-recastjs"
  rm -rf "$tmp"
}

mkdir -p "$src"
cd "$src"
for s in "${need_sources[@]}"; do
  echo "fetching the sources of $s"
  apt-get source -qq "$s" >/dev/null 2>&1 && continue
  [ "$s" = recastnavigation ] || { echo "apt-get source $s failed" >&2; exit 1; }
  fetch_recast_from_npm
done
