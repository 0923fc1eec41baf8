#!/usr/bin/env bash
# Where the game's memory goes in a window, against a bare SDL2 + OpenGL window on the same
# driver (bench/coldstart/bare_first_frame), all measured in one run:
#   1. peak resident memory (GNU time's %M, median of the runs) of the bare window, of the
#      floor (the bare window that has compiled and drawn once with the game's five
#      programs, bench/coldstart/programs_first_frame: what the software GL's compiler
#      costs before any of the game's content), the idle menu (scene 0) and a ridden
#      endless run (scene 7 with the autopilot);
#   2. what is resident once each has run a while, by kind of mapping (/proc/PID/smaps): the
#      LLVM library the software GL compiles shaders with, the GL driver, the game's own
#      code and the other libraries, the heap and anonymous memory (malloc's arenas, big
#      blocks, the driver's textures and framebuffers), the shared picture the X server
#      shows, thread stacks;
#   3. with heaptrack installed (scripts/setup.sh --bench), the heap at its peak by the
#      engine or game function nearest to each allocation (the driver's own allocations
#      count for the engine call that made them).
# Further game programs (older builds, say) get their peaks (1.) in the same rounds, in
# turn, so before and after are measured alike.
# Usage: bench/memory_breakdown.sh [build-dir] [runs] [other-game-program...]
#   Under Xvfb 1280x720 (started here) unless SDL_VIDEODRIVER=offscreen is set; NITRO_CORES
#   (e.g. 0,1) pins every program to those cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
game=$build/nitrorider
bare=$build/bench/bare_first_frame
floor=$build/bench/programs_first_frame
[ -x "$game" ] && [ -x "$bare" ] && [ -x "$floor" ] || { echo "build first: $game, $bare and $floor are needed" >&2; exit 1; }
others=("${@:3}")
for p in "${others[@]}"; do [ -x "$p" ] || { echo "not a program: $p" >&2; exit 1; }; done
[ -x /usr/bin/time ] || { echo "GNU time is needed (scripts/setup.sh --bench)" >&2; exit 1; }
pin=()
[ -n "${NITRO_CORES:-}" ] && pin=(taskset -c "$NITRO_CORES")
tmp=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null; rm -rf "$tmp"' EXIT
if [ "${SDL_VIDEODRIVER:-}" != offscreen ]; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  export DISPLAY=$display
fi
export SDL_AUDIODRIVER=dummy

names=(bare floor menu play)
# The command of each case (of the game program given second, this build's by default);
# a frame count follows.
command_of() {
  local g=${2:-$game}
  case $1 in
    bare) echo "$bare" ;;
    floor) echo "$floor" ;;
    menu) echo "$g --scene 0 --save $tmp/save.db --frames" ;;
    play) echo "$g --scene 7 --autopilot --save $tmp/save.db --frames" ;;
  esac
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# 1. Peak resident memory, the cases (and programs) taken in turns.
peak_of() { # case, file of its peaks, game program
  # shellcheck disable=SC2046
  "${pin[@]}" /usr/bin/time -f '%M' -o "$tmp/t" $(command_of "$1" "${3:-}") 600 >/dev/null 2>&1 || true
  tail -n 1 "$tmp/t" >>"$2"
}
for _ in $(seq "$runs"); do
  for n in "${names[@]}"; do
    peak_of "$n" "$tmp/peak-$n"
    [ "$n" = bare ] || [ "$n" = floor ] && continue
    for o in "${!others[@]}"; do peak_of "$n" "$tmp/peak-$n-$o" "${others[$o]}"; done
  done
done
bare_peak=$(median <"$tmp/peak-bare")
print_peak() { # case, file of its peaks, program
  local p
  p=$(median <"$2")
  printf 'memory_peak case=%s program=%s peak_mb=%.1f over_bare_mb=%.1f runs=%d\n' "$1" "$3" \
    "$(echo "$p / 1024" | bc -l)" "$(echo "($p - $bare_peak) / 1024" | bc -l)" "$runs"
}
for n in "${names[@]}"; do
  case $n in bare) p=$bare ;; floor) p=$floor ;; *) p=$game ;; esac
  print_peak "$n" "$tmp/peak-$n" "$p"
  [ "$n" = bare ] || [ "$n" = floor ] && continue
  for o in "${!others[@]}"; do print_peak "$n" "$tmp/peak-$n-$o" "${others[$o]}"; done
done

# 2. Resident memory by kind of mapping, after 6 s of running.
classify() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      name = $6; for (i = 7; i <= NF; ++i) name = name " " $i
      if (name ~ /libLLVM/) kind = "llvm"
      else if (name ~ /dri\/|libGLX_mesa|libEGL_mesa|libgallium|libglapi/) kind = "gl_driver"
      else if (name ~ /\/nitrorider$|\/bare_first_frame$/) kind = "program"
      else if (name ~ /SYSV|\/dev\/shm|memfd/) kind = "shared_picture"
      else if (name == "[heap]") kind = "heap"
      else if (name == "[stack]") kind = "stacks"
      else if (name ~ /^\[/) kind = "other"
      else if (name == "") kind = "anonymous"
      else kind = "libraries"
      next
    }
    # A thread stack: 8 MiB of anonymous memory (the glibc default) beside its guard page.
    /^Size:/ { if (kind == "anonymous" && $2 == 8192) kind = "stacks"; next }
    /^Rss:/ { kb[kind] += $2; total += $2 }
    END {
      printf "total=%d", total
      n = split("llvm gl_driver program libraries heap anonymous shared_picture stacks other", order, " ")
      for (i = 1; i <= n; ++i) printf " %s=%d", order[i], kb[order[i]]
      printf "\n"
    }' "$1"
}
for n in "${names[@]}"; do
  # shellcheck disable=SC2046
  "${pin[@]}" $(command_of "$n") 100000 >/dev/null 2>&1 &
  pid=$!
  sleep 6
  cp "/proc/$pid/smaps" "$tmp/smaps-$n"
  threads=$(ls "/proc/$pid/task" | wc -l)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(classify "$tmp/smaps-$n") threads=$threads" >"$tmp/kinds-$n"
  echo "memory_resident_kb case=$n $(cat "$tmp/kinds-$n")"
done
for n in floor menu play; do
  awk -v n="$n" 'NR == FNR { for (i = 1; i <= NF; ++i) { split($i, kv, "="); b[kv[1]] = kv[2] }; next }
    { printf "memory_over_bare_kb case=%s", n
      for (i = 1; i <= NF; ++i) { split($i, kv, "="); printf " %s=%+d", kv[1], kv[2] - b[kv[1]] }
      printf "\n" }' "$tmp/kinds-bare" "$tmp/kinds-$n"
done

# 3. The heap at its peak, by the nearest engine or game function.
if ! command -v heaptrack >/dev/null || ! command -v heaptrack_print >/dev/null; then
  echo "memory_heap skipped: heaptrack is not installed (scripts/setup.sh --bench)"
  exit 0
fi
find "$root/engine" "$root/game" "$root/app" -name '*.cpp' -o -name '*.h' | sed 's|.*/||' | sort -u >"$tmp/ours"
for n in menu play; do
  # shellcheck disable=SC2046
  "${pin[@]}" heaptrack -o "$tmp/heap-$n" $(command_of "$n") 400 >/dev/null 2>&1 || true
  heaptrack_print -f "$tmp/heap-$n.zst" --print-peaks 0 --print-allocators 0 --print-temporary 0 \
    --print-leaks 0 --print-flamegraph "$tmp/flame-$n" --flamegraph-cost-type peak >/dev/null 2>&1 || continue
  # Frames run outermost first; a frame "symbol (File.cpp)" is ours when File is one of our files.
  awk -v n="$n" 'NR == FNR { ours["(" $0 ")"] = 1; next }
    { cost = $NF; sub(/ [0-9]+$/, ""); k = split($0, f, ";"); who = "(outside the game)"
      for (i = k; i >= 1; --i) { m = f[i]; sub(/^.* \(/, "(", m); if (m in ours) { who = f[i]; break } }
      sum[who] += cost; total += cost }
    END { printf "memory_heap case=%s peak_heap_mb=%.1f\n", n, total / 1048576
      for (w in sum) printf "%.2f\t%s\n", sum[w] / 1048576, w }' "$tmp/ours" "$tmp/flame-$n" |
    { read -r head; echo "$head"; sort -rn | head -n 16 | awk -F'\t' -v n="$n" '{ printf "memory_heap case=%s mb=%s at=%s\n", n, $1, $2 }'; }
done
