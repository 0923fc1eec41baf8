#!/usr/bin/env bash
# Fuzzes what outsiders hand the game, with libFuzzer (Debian's clang) under AddressSanitizer
# and UndefinedBehaviorSanitizer: the device configuration parser, the save loader (a save
# of arbitrary bytes opened and read through the store) and the command-line parser. The
# targets are part of the game's build wherever clang is installed (bench/fuzz/CMakeLists.txt,
# built in <build>/fuzz/). Each target runs for a bounded time; a crash leaves its input in
# build-fuzz/<target>/ and fails the script. Not part of ./test; .ci/run runs it briefly.
# Usage: bench/fuzz.sh [seconds per target, default 60]   (NITRO_BUILD: the build, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${NITRO_BUILD:-$root/build}
out=$root/build-fuzz
"$root/scripts/setup.sh" --fuzz
"$root/scripts/build.sh" "$build" nitrorider # the game writes the save seed
cmake "$build" >/dev/null                    # finds a clang installed since the build was configured
"$root/scripts/build.sh" "$build" fuzz_targets
bin=$build/fuzz

# Seeds: the shipped configuration, a few command lines, a real save and a damaged one.
seed() { mkdir -p "$out/$1/seeds" "$out/$1/corpus"; }
seed config_fuzz; cp "$root/config/nitrorider.conf" "$out/config_fuzz/seeds/"
seed cli_fuzz
printf -- '--headless\0--scene\0007\0--seed\0001' >"$out/cli_fuzz/seeds/run"
printf -- '--windowed\0001280x720\0--fps\00060' >"$out/cli_fuzz/seeds/window"
seed save_fuzz
if [ ! -f "$out/save_fuzz/seeds/save.db" ]; then
  tmp=$(mktemp -d)
  "$build/nitrorider" --headless --scene 7 --frames 200 --save "$tmp/save.db" >/dev/null 2>&1 || true
  [ -f "$tmp/save.db" ] && cp "$tmp/save.db" "$out/save_fuzz/seeds/save.db" && head -c 4097 "$tmp/save.db" >"$out/save_fuzz/seeds/cut.db"
  rm -rf "$tmp"
fi

status=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The save target writes a file per input: memory, not disk, when there is a /dev/shm.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
for target in config_fuzz save_fuzz cli_fuzz; do
  echo "== $target: $seconds s"
  (cd "$out/$target" && "$bin/$target" -max_total_time="$seconds" -max_len=70000 -timeout=10 \
     -artifact_prefix="$out/$target/" corpus seeds 2>"$out/$target/log.txt") || status=1
  grep -E "^(#[0-9]+.*DONE|Done [0-9]+ runs)|ERROR|SUMMARY" "$out/$target/log.txt" | tail -3
  ls "$out/$target" | grep -E '^(crash|leak|timeout|oom)-' | sed "s|^|$out/$target/|" && status=1 || true
done
exit $status
