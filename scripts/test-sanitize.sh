#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite there. Leaks inside libraries (D-Bus, the GL
# driver) are suppressed by tests/lsan.supp; any other leak or error fails the run. Every
# undefined-behaviour report stops its process (halt_on_error), and the run fails naming
# each test whose output holds a sanitizer report, even one whose test passed (a program
# check that does not look at the game's status): combined with AddressSanitizer, UBSan
# takes no log_path and writes its reports to standard error, which ctest keeps per test.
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
status=0
# Whole outputs in the log, passed tests' too, so that no report is cut off.
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --test-output-size-passed 4000000 \
  --test-output-size-failed 4000000 "$@" || status=$?

# The tests whose output holds a report: UBSan's "runtime error:" lines and the other
# sanitizers' "ERROR: ...Sanitizer" headers.
log=$build/Testing/Temporary/LastTest.log
reports=$(awk '
  /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); name = $0; next }
  / runtime error: |ERROR: [A-Za-z]+Sanitizer/ { if (!(name in seen)) { seen[name] = 1; print name ": " $0 } }
' "$log" 2>/dev/null || true)
if [ -n "$reports" ]; then
  echo "sanitizer reports in $(printf '%s\n' "$reports" | wc -l) test(s) (whole outputs in $log):"
  printf '%s\n' "$reports" | cut -c1-300 | sed 's/^/  /'
  [ "$status" -eq 0 ] && status=1
fi
exit $status
