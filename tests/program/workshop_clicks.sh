#!/usr/bin/env bash
# The road workshop (scene 10) in a real X window (a private Xvfb, no window manager):
# real mouse clicks sent with xdotool lay a road and cancel one, as the per-frame state
# lines show, and the screenshot of the last frame shows the "Road Type" panel, the
# nodes' green posts and the paved road between them. Usage: workshop_clicks.sh path/to/nitrorider
set -euo pipefail
game=$1
tmp=$(mktemp -d)
. "$(dirname "$0")/lib/xwindow.sh"
trap cleanup EXIT
needs Xvfb xdotool python3
export XDG_DATA_HOME=$tmp/data
fail() {
  echo "FAIL: $*" >&2
  echo "--- last state lines:" >&2; tail -5 "$tmp/out" >&2 || true
  echo "--- stderr:" >&2; tail -20 "$tmp/err" >&2 || true
  exit 1
}

start_xvfb

# Ends by itself after the frames, writing the screenshot; the clicks come well before.
NITRO_STATE_LINES=1 SDL_AUDIODRIVER=dummy "$game" --save "$tmp/s.db" --scene 10 --windowed 1280x720 \
  --frames 100000 --screenshot "$tmp/shot.png" >"$tmp/out" 2>"$tmp/err" &
gamepid=$!
wid=$(timeout 30 xdotool search --sync --name '^nitrorider$' | head -1) || fail "no window appeared"

wait_first_frame
[ "$(field scene)" = 10 ] || fail "not in the workshop: $(last)"
wait_frames 10
click() { # moves to $1,$2, clicks button $3 and lets a few frames pass
  xdotool mousemove --window "$wid" "$1" "$2"
  wait_frames 2
  xdotool click --window "$wid" "$3"
  wait_frames 4
}
expect() { [ "$(field "$1")" = "$2" ] || fail "$1 should be $2 after $3: $(last)"; }

click 470 470 1
expect buffered 1 "the first ground click"
click 800 560 1
expect nodes 2 "the second ground click"
expect roads 1 "the second ground click"
click 950 420 1
expect buffered 1 "starting another road"
click 640 400 3
expect buffered 0 "a right click"
expect nodes 2 "a right click"
click 100 150 1 # the "Straight" button: places nothing
expect buffered 0 "a click on the panel"
xdotool mousemove --window "$wid" 900 300 # the preview line needs a road in progress: none
wait_frames 3
echo "clicks: $(last)"

kill -TERM "$gamepid" 2>/dev/null || true # a quit request: the last frame writes the shot
for _ in $(seq 300); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
gamepid=""
[ -s "$tmp/shot.png" ] || fail "no screenshot written"
[ -n "${WORKSHOP_SHOT:-}" ] && cp "$tmp/shot.png" "$WORKSHOP_SHOT" # to look at it

# The picture: the panel's dark box top left, asphalt grey between the two clicks, the
# green of the node posts at both ends, and grass elsewhere.
python3 - "$tmp/shot.png" <<'PY' || fail "the screenshot does not show the workshop"
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, chunks = 8, {}
idat = b''
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
    if kind == b'IDAT': idat += body
    pos += 12 + n
bpp = 4 if ctype == 6 else 3
raw = zlib.decompress(idat)
rows, prev, stride = [], bytearray(w * bpp), w * bpp
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line); prev = line
px = lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])
def around(x, y, test, r=6):
    return any(test(px(i, j)) for i in range(x - r, x + r + 1) for j in range(y - r, y + r + 1))
grey = lambda c: max(c) - min(c) < 30 and 50 < c[0] < 170
green = lambda c: c[1] > 200 and c[0] < 80 and c[2] < 80
panel = px(22, 250) # inside the panel, beside its buttons
assert max(panel) < 110, ('panel', panel)
mid = (635, 515)
assert around(*mid, grey), ('no asphalt between the nodes', px(*mid))
assert around(470, 470, green, 10) and around(800, 560, green, 10), 'no node posts'
grass = px(1100, 650)
assert grass[1] > grass[0] and grass[1] > grass[2], ('grass', grass)
print('screenshot shows panel, nodes and road')
PY
echo "workshop clicks passed"
