#!/usr/bin/env bash
# The menus driven by keys alone, then by a gamepad alone (SDL's virtual pad, fed through
# a FIFO: NITRO_VIRTUAL_PAD), in a real X window (a private Xvfb, no window manager): from
# the launch, through the shop (next bike, buy, select), an endless run with pause and
# resume, the arena and level 1 and back to the menu, to QUIT; the per-frame state lines
# say where the focus is and which scene runs. With NITRO_SHOTS=DIR (and xwd and
# ImageMagick's convert installed) a picture of the window is kept at each step.
# Usage: window_menus.sh path/to/nitrorider
set -euo pipefail
game=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh --test)"; exit 77; }
done
tmp=$(mktemp -d)
. "$(dirname "$0")/lib/xwindow.sh"
trap cleanup EXIT
export XDG_DATA_HOME=$tmp/data
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
fail() {
  echo "FAIL: $*" >&2
  tail -n 2 "$tmp/out" >&2 || true
  cat "$tmp/err" >&2 || true
  exit 1
}
# Coins for the second bike (1500) and the tutorials behind: three headless rides.
for _ in 1 2 3; do "$game" --headless --autopilot --scene 7 --seed 5 --save "$tmp/prepared.db" >/dev/null 2>&1; done

start_xvfb
frame_now() { field frame; }

shot=0
shoot() { # keeps a picture of the window as NN-$1.png in $NITRO_SHOTS
  [ -n "${NITRO_SHOTS:-}" ] && command -v xwd >/dev/null && command -v convert >/dev/null || return 0
  shot=$((shot + 1))
  xwd -silent -id "$wid" >"$tmp/shot.xwd" && convert "$tmp/shot.xwd" "$NITRO_SHOTS/$mode-$(printf %02d $shot)-$1.png"
}
# press STEP: a menu step (Down Up Left Right Return Escape space) by the session's device:
# a key, or the pad's D-pad, A (choose) and B (back; Start pauses a ride).
press() {
  if [ "$mode" = keys ]; then
    xdotool key --window "$wid" "$1"
  else
    local button
    case "$1" in
    Down) button=dpdown ;; Up) button=dpup ;; Left) button=dpleft ;; Right) button=dpright ;;
    Return | space) button=a ;; Escape) button=$pause_button ;;
    esac
    echo "$button down" >&5
    wait_frames 2
    echo "$button up" >&5
  fi
  wait_frames 4
}
pause_button=b
expect() { # expect KEY VALUE WHAT: waits a little for the state line to show it
  for _ in $(seq 60); do [ "$(field "$1")" = "$2" ] && return 0; sleep 0.05; done
  fail "$3: $1=$(field "$1"), wanted $2"
}
# Presses $1 until the focus is on $2 (at most 8 times).
focus_to() {
  for _ in $(seq 8); do
    [ "$(field focus)" = "$2" ] && { shoot "focus-$2"; return 0; }
    press "$1"
  done
  fail "$1 never reached $2 (focus=$(field focus))"
}
choose() { press Return; wait_frames 10; }
# From a ride: Esc pauses, and the pause panel's MAIN MENU goes back (or, when the ride
# has ended already, its result panel's MAIN MENU).
to_main_menu() {
  pause_button=start
  press Escape
  pause_button=b
  press Down
  case "$(field focus)" in
  ResumeButton) focus_to Down MainMenuButton ;;
  MenuButton | RestartButton) focus_to Right MenuButton ;;
  *) fail "no pause or result panel in focus after Esc (focus=$(field focus))" ;;
  esac
  shoot "$1"
  choose
  expect scene 0 "$1: MAIN MENU"
  wait_frames 30
}

session() {
mode=$1
shot=0
cp "$tmp/prepared.db" "$tmp/s.db"
: >"$tmp/out"
pad_env=()
if [ "$mode" = pad ]; then
  rm -f "$tmp/pad"
  mkfifo "$tmp/pad"
  exec 5<>"$tmp/pad" # held open both ways: the game reads it without ever meeting its end
  pad_env=(NITRO_VIRTUAL_PAD="$tmp/pad")
fi
env "${pad_env[@]}" NITRO_STATE_LINES=1 SDL_AUDIODRIVER=dummy "$game" --save "$tmp/s.db" --scene 0 \
  --windowed 1280x720 >"$tmp/out" 2>"$tmp/err" &
gamepid=$!
wid=$(timeout 30 xdotool search --sync --name '^nitrorider$' | head -1) || fail "no window appeared"
for _ in $(seq 300); do [ -n "$(frame_now)" ] && break; sleep 0.1; done
expect scene 0 "the launch"
wait_frames 30
shoot launch
# The first arrow shows the focus: on the menu's main action, or on the rate prompt when it
# is due (at a launch or a return to the menu), which Esc closes, that dialog alone.
menu_focus() {
  press Down
  if [ "$(field focus)" = RateIt ] || [ "$(field focus)" = RemindLater ]; then
    shoot rate-prompt
    press Escape
    [ -z "$(field focus)" ] || fail "Esc left the rate prompt focused"
    press Down
  fi
  expect focus EndlessStart "the menu's first focus"
}
menu_focus

# The shop: the next bike, buy it, select it.
focus_to Right ShopRight
choose
focus_to Left BuyButton
choose
focus_to Right SelectButton
choose
shoot selected

# An endless run, paused and resumed from the keys.
focus_to Left EndlessStart
choose
for _ in $(seq 100); do [ "$(field scene)" = 7 ] || [ "$(field scene)" = 8 ] && break; sleep 0.1; done
[ "$(field scene)" = 7 ] || [ "$(field scene)" = 8 ] || fail "RIDE! did not start the run (scene=$(field scene))"
wait_frames 60
[ -z "$(field focus)" ] || fail "a focus while riding"
pause_button=start
press Escape
pause_button=b
press Down
expect focus ResumeButton "the pause panel's first focus"
shoot paused
z0=$(field z)
wait_frames 20
[ "$(field z)" = "$z0" ] || fail "the run went on while paused"
press Escape
[ -z "$(field focus)" ] || fail "Esc did not resume"
wait_frames 20
[ "$(field z)" != "$z0" ] || fail "the run did not go on after Esc"
pause_button=start
press Escape
pause_button=b
press space # Enter and Space (A) choose on the pause panel: RESUME
wait_frames 20
[ "$(field z)" != "$z0" ] || fail "Space did not resume"
pause_button=start
press Escape
pause_button=b
press Down
focus_to Down MainMenuButton
choose
expect scene 0 "MAIN MENU from the pause panel"
wait_frames 30

# The arena, and back.
menu_focus
focus_to Up TabVS
focus_to Right TabMultiplayer
choose
focus_to Down ArenaStart
choose
expect scene 9 "FIGHT from the arena tab"
wait_frames 60
to_main_menu arena-paused

# Level 1, and back.
menu_focus
focus_to Up TabVS
choose
focus_to Down Level1
choose
expect scene 1 "level 1 from the levels tab"
wait_frames 60
to_main_menu level-paused

# Quit. Keys: Esc asks, Esc again keeps riding, Esc and QUIT end the game. The pad: B has
# nothing to close in the menu, so SETTINGS (B closes it too), then its QUIT GAME.
menu_focus
if [ "$mode" = keys ]; then
  press Escape
  press Down
  expect focus QuitNo "the quit question's first focus: KEEP RIDING"
  shoot quit-question
  press Escape
  [ -z "$(field focus)" ] || fail "Esc did not close the quit question"
  press Down
  expect focus EndlessStart "one dialog at a time: the menu after the question"
  press Escape
  press Down
  focus_to Left QuitYes
  xdotool key --window "$wid" Return # the last frames: no waiting for more
else
  focus_to Up TabVS
  focus_to Up SettingsButton
  press Return
  press Down
  expect focus CloseSettings "the settings' first focus: BACK"
  shoot settings
  press Escape
  press Down
  expect focus EndlessStart "B closed the settings"
  focus_to Up TabVS
  focus_to Up SettingsButton
  press Return
  press Down
  focus_to Left QuitButton
  echo "a down" >&5 # the last frames: no waiting for more
  sleep 0.1
  echo "a up" >&5
fi
for _ in $(seq 100); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$gamepid" 2>/dev/null || fail "QUIT did not end the game"
wait "$gamepid" || fail "the game exited with $?"
gamepid=""
[ "$mode" = pad ] && exec 5>&-
echo "menus by $mode passed: shop, run, pause and resume, arena, level 1, quit"
}

session keys
session pad
