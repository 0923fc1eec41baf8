#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite there. Leaks inside libraries (D-Bus, the GL
# driver) are suppressed by tests/lsan.supp; any other leak or error fails the run.
# Usage: scripts/test-sanitize.sh [ctest arguments]   (JOBS=N limits the build's jobs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNITRO_SANITIZE=ON >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}"

# The test binaries preload the GL driver (see tests/CMakeLists.txt) so its state stays
# reachable after EGL lets it go.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0}
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
exec ctest --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
