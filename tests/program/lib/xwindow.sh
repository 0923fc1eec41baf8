# Shared by the checks that drive the game in a real X window: a private Xvfb, the game's
# state lines, and waiting for frames. Source it after setting `tmp` (a scratch folder
# that `cleanup` removes) and defining `fail MESSAGE`; the game writes its state lines to
# "$tmp/out" and its errors to "$tmp/err", and sets `gamepid` once started.
#   needs TOOL...   says SKIP and leaves (status 0) when one is not installed
#   start_xvfb      a 1280x720 Xvfb of its own on a free display, DISPLAY set to it
#   last            the newest state line;  field NAME  its NAME= value
#   wait_frames N   waits until N more frames have been drawn
#   wait_first_frame  waits for the first state line
#   cleanup         stops the game and the Xvfb, removes $tmp (trap cleanup EXIT)
xvfb=""
gamepid=""

needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh --test)"; exit 0; }
  done
}

cleanup() {
  [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$tmp/display")"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

last() { tail -n 1 "$tmp/out"; }
field() { last | tr ' ' '\n' | sed -n "s/^$1=//p"; }

wait_frames() {
  local until=$(($(field frame) + $1))
  for _ in $(seq 300); do [ "$(field frame)" -ge "$until" ] && return 0; sleep 0.05; done
  fail "the game stopped drawing frames"
}

wait_first_frame() {
  for _ in $(seq 300); do [ -n "$(field frame)" ] && break; sleep 0.1; done
  [ -n "$(field frame)" ] || fail "no state lines"
}
