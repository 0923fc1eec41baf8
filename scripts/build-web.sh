#!/usr/bin/env bash
# Builds the game for phones' browsers: build-web/index.html and its files, with a gzip
# and a brotli copy of each text and code file beside it, which scripts/serve sends to
# browsers that take them (any static file server serves the plain files).
#
# The libraries are built once from Debian's source packages with Emscripten into a cache
# shared by every checkout of the machine (NITRO_WEB_CACHE, default ~/.cache/nitrorider-web)
# and reused on the next run; the game's objects go to build-web-cache/ of the checkout.
# Usage: scripts/build-web.sh [--debug]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${NITRO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nitrorider-web}
game_objects=$root/build-web-cache/game
out=${NITRO_WEB_OUT:-$root/build-web}
build_type=Release
[ "${1:-}" = "--debug" ] && build_type=Debug

"$root/scripts/setup-web.sh" "$cache/src"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${NITRO_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))} # NITRO_JOBS caps them, as for the desktop build
deps=$cache/deps
mkdir -p "$deps/lib" "$deps/include"
cflags="-O2"

# The one folder of a source package, e.g. "$cache/src/bullet-3.24+dfsg".
source_dir() { compgen -G "$cache/src/$1-*/" | head -n1 | sed 's:/$::'; }

# Runs a library's build once: skipped while its stamp file is there.
once() {
  local name=$1; shift
  [ -f "$deps/.$name.done" ] && return 0
  echo "building $name for the web"
  "$@"
  touch "$deps/.$name.done"
}

# SDL keeps a configuration for Emscripten among its headers, so its sources compile
# directly (its CMake configure would link a test program for every check, minutes each).
build_sdl2() {
  local src; src=$(source_dir libsdl2)
  local dirs=(. atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm
    loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
    render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/dummy video/yuv2rgb)
  local files=()
  for d in "${dirs[@]}"; do files+=("$src/src/$d"/*.c); done
  archive libSDL2.a "$cache/obj/sdl2" "-I$src/include -I$src/src -Wno-everything" "${files[@]}"
  mkdir -p "$deps/include/SDL2"
  cp "$src"/include/*.h "$deps/include/SDL2/"
}

build_bullet() {
  local src; src=$(source_dir bullet)
  emcmake cmake -S "$src" -B "$cache/obj/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
    -DBULLET2_MULTITHREADING=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    >/dev/null
  cmake --build "$cache/obj/bullet" -j "$jobs" >/dev/null
  cmake --install "$cache/obj/bullet" >/dev/null
}

# Compiles the listed sources, $jobs at a time, into one static library of the cache.
archive() {
  local lib=$1 obj=$2 flags=$3; shift 3
  mkdir -p "$obj"
  local objects=() failed=0
  for f in "$@"; do
    local o; o="$obj/$(echo "${f#"$cache"/src/}" | tr '/' '_').o"
    objects+=("$o")
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || failed=1; done
    if [[ $f == *.c ]]; then emcc $cflags $flags -c "$f" -o "$o" & else em++ -std=c++20 $cflags $flags -c "$f" -o "$o" & fi
  done
  while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
  [ "$failed" -eq 0 ] || { echo "compiling $lib failed" >&2; exit 1; }
  rm -f "$deps/lib/$lib"
  emar rcs "$deps/lib/$lib" "${objects[@]}"
}

build_imgui() {
  local src; src=$(source_dir imgui)
  archive libimgui.a "$cache/obj/imgui" "" "$src"/imgui.cpp "$src"/imgui_draw.cpp \
    "$src"/imgui_tables.cpp "$src"/imgui_widgets.cpp
  mkdir -p "$deps/include/imgui"
  cp "$src"/imgui.h "$src"/imconfig.h "$src"/imgui_internal.h "$src"/imstb_*.h "$deps/include/imgui/"
}

# SQLite's single-file form is generated from its source tree by the host's tools, then
# compiled without threads (the web build has none), without loadable extensions, and
# without fsync: in a page that would start a sync of the whole browser storage and wait
# for it; the store hands each commit to the browser's storage itself (web/saves.js).
build_sqlite() {
  local src; src=$(source_dir sqlite3)
  local gen=$cache/obj/sqlite-gen
  if [ ! -f "$gen/sqlite3.c" ]; then
    mkdir -p "$gen"
    (cd "$gen" && "$src/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  fi
  archive libsqlite3.a "$cache/obj/sqlite" \
    "-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_NO_SYNC" "$gen/sqlite3.c"
  cp "$gen/sqlite3.h" "$deps/include/"
}

# The PNG writer of the screenshots, from the header-only stb package the desktop uses.
build_stb() {
  mkdir -p "$cache/obj/stb"
  printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb/stb_image_write.h>\n' > "$cache/obj/stb/stb_image_write.c"
  archive libstb.a "$cache/obj/stb" "-I$deps/include" "$cache/obj/stb/stb_image_write.c"
}

# The header-only libraries the desktop build uses come from their Debian packages.
for h in glm stb; do
  [ -e "$deps/include/$h" ] || ln -s "/usr/include/$h" "$deps/include/$h"
done

# Recast/Detour for the engine's navigation (from Debian's source package, or the copy
# scripts/setup-web.sh takes from npm where the mirror lacks it).
build_recast() {
  local src; src=$(source_dir recastnavigation)
  archive libRecastDetour.a "$cache/obj/recast" "-I$src/Recast/Include -I$src/Detour/Include" \
    "$src"/Recast/Source/*.cpp "$src"/Detour/Source/*.cpp
  cp "$src"/Recast/Include/*.h "$src"/Detour/Include/*.h "$deps/include/"
}

once sdl2 build_sdl2
once bullet build_bullet
once imgui build_imgui
once sqlite build_sqlite
once stb build_stb
once recast build_recast

emcmake cmake -S "$root" -B "$game_objects" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DNITRO_WEB_DEPS="$deps" -DNITRO_WEB_OUT="$out" >/dev/null
cmake --build "$game_objects" -j "$jobs"

# The compressed copies, remade when their file is newer (both tools give the copy its
# file's time, hence the touch).
for f in "$out"/*.html "$out"/*.js "$out"/*.wasm "$out"/*.webmanifest; do
  [ "$f.gz" -nt "$f" ] || { gzip -9 -k -f -n "$f" && touch "$f.gz"; }
  [ "$f.br" -nt "$f" ] || { brotli -f -k -q 11 "$f" && touch "$f.br"; }
done
echo "web build: $out/index.html (serve with: scripts/serve $out)"
